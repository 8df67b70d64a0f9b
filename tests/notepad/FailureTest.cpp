#include "NotepadTest.h"

using namespace test;

namespace
{
/// Makes one file operation fail, or every one from that on, which is what a full disk or a crash leaves behind.
class FileFailures
{
public:
    FileFailures(int first, bool lasting) : m_first(first), m_lasting(lasting)
    {
        Keep(new auto(QVN_INTERCEPT(CreateFileA, Answering(INVALID_HANDLE_VALUE))));
        Keep(new auto(QVN_INTERCEPT(GetFileAttributesA, Answering(INVALID_FILE_ATTRIBUTES))));
        Keep(new auto(QVN_INTERCEPT(FindFirstFileA, Answering(INVALID_HANDLE_VALUE))));
        Keep(new auto(QVN_INTERCEPT(ReadFile, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(WriteFile, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(FlushFileBuffers, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(MoveFileExA, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(DeleteFileA, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(CreateDirectoryA, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(RemoveDirectoryA, Answering(FALSE))));
        Keep(new auto(QVN_INTERCEPT(MessageBoxA, [this](auto, HWND, LPCSTR text, LPCSTR, UINT) {
            m_told = m_told || std::string_view(text).find("确认删除") == std::string_view::npos;
            return IDOK;
        })));
    }

    bool HasStruck() const { return m_calls >= m_first; }
    bool UserWasTold() const { return m_told; }

private:
    template <class Result>
    struct Failing
    {
        FileFailures& owner;
        Result failure;

        Result operator()(const auto& real, auto... arguments) const
        {
            const int call = ++owner.m_calls;
            if (owner.m_lasting ? call < owner.m_first : call != owner.m_first)
                return real(arguments...);
            SetLastError(ERROR_IO_DEVICE);
            return failure;
        }
    };

    template <class Result>
    Failing<Result> Answering(Result failure)
    {
        return {*this, failure};
    }

    template <class Interception>
    void Keep(Interception* interception)
    {
        m_interceptions.emplace_back(interception);
    }

    int m_first;
    bool m_lasting;
    int m_calls = 0;
    bool m_told = false;
    std::vector<std::shared_ptr<void>> m_interceptions;
};
} // namespace

class NoteFailures : public NotepadTest
{
protected:
    using Action = std::function<void()>;
    /// Does what leads up to the change, and hands the change itself to its argument.
    using Scenario = std::function<void(const std::function<void(const Action&)>&)>;

    static PlainStore Before()
    {
        return {{"自选", {{"甲", "first 600519"}, {"乙", "second"}}}, {"研究", {{"丙", "third"}}}};
    }

    /// Fails each file operation of the change in turn. After the next clean exit the store is `kept` or, certainly so
    /// when the user heard of no failure, `changed`.
    void FailInTurn(const Scenario& scenario, const PlainStore& kept, const PlainStore& changed)
    {
        for (const bool lasting : {false, true})
        {
            bool struck = true;
            int first = 0;
            while (struck && !HasFailure())
            {
                SCOPED_TRACE(testing::Message() << "operation " << ++first << (lasting ? " and all after it" : ""));
                Seed(Before());
                Open();
                bool told = false;
                scenario([&](const Action& change) {
                    const FileFailures failures(first, lasting);
                    change();
                    struck = failures.HasStruck();
                    told = failures.UserWasTold();
                });
                dll->QVN_MainFrameClosed();
                const PlainStore stored = Stored();
                if (!told || stored != kept)
                {
                    EXPECT_EQ(stored, changed);
                }
            }
            EXPECT_GT(first, 5);
        }
    }

    void FailInManager(const std::function<void(HWND)>& change, const PlainStore& changed)
    {
        FailInTurn([&](const auto& failing) { Manage([&](HWND manager) { failing([&] { change(manager); }); }); },
                   Before(), changed);
    }

    PlainStore changed = Before();
};

TEST_F(NoteFailures, SavingStaysOnTheNoteAndLeavesItsFileWhole)
{
    changed[0].notes[0].text += "!";
    FailInTurn(
        [&](const auto& failing) {
            Type("!");
            failing([&] { ClickRow(Titles(), 1); });
            if (const PlainStore stored = Stored(); stored != changed)
            {
                EXPECT_EQ(stored, Before());
                EXPECT_EQ(SelectedRow(Titles()), 0);
            }
        },
        changed, changed);
}

TEST_F(NoteFailures, RenamingANote)
{
    changed[0].notes[0].title = "新";
    FailInManager([](HWND manager) { NameBy(manager, IDC_MANAGER_NOTE_RENAME, "新"); }, changed);
}

TEST_F(NoteFailures, RenamingAPartition)
{
    changed[0].name = "新";
    FailInManager([](HWND manager) { NameBy(manager, IDC_MANAGER_PART_RENAME, "新"); }, changed);
}

TEST_F(NoteFailures, DeletingANote)
{
    changed[0].notes.erase(changed[0].notes.begin());
    FailInManager([](HWND manager) { ClickButton(manager, IDC_MANAGER_NOTE_DELETE); }, changed);
}

TEST_F(NoteFailures, DeletingAPartition)
{
    changed.erase(changed.begin());
    FailInManager([](HWND manager) { ClickButton(manager, IDC_MANAGER_PART_DELETE); }, changed);
}

TEST_F(NoteFailures, TheTeardownOffersToTryAgain)
{
    Seed(Before());
    Open();
    Type("!");
    bool diskFull = true;
    const auto failing =
        QVN_INTERCEPT(FlushFileBuffers, [&](auto real, HANDLE file) { return !diskFull && real(file); });
    ExpectMessageBox([&](const MessageBoxCall&) {
        diskFull = false;
        return IDRETRY;
    });
    Restart();
    EXPECT_EQ(StoredText("自选\\甲.cic"), "first 600519!");
}
