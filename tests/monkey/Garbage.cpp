#include "Garbage.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace monkey
{
namespace
{

constexpr int kLongLine = 100000;

std::string AbsurdValue(Dice& dice)
{
    switch (dice.Below(8))
    {
    case 0:
        return dice.Pick<const char*>({"-1", "0", "-2147483648", "2147483647", "4294967296", "99999999999999999999"});
    case 1:
        return dice.Pick<const char*>({"nan", "inf", "-inf", "1e400", "-1e-400", "0x7FFFFFFF", "1.#QNAN"});
    case 2:
        return std::string(static_cast<size_t>(dice.Between(256, 5000)), dice.Chance(50) ? '9' : 'x');
    case 3:
        return dice.Unterminated(dice.Between(1, 300));
    case 4:
        return "";
    default:
        return std::to_string(dice.Between(-100000, 100000));
    }
}

} // namespace

std::string ReadQuietly(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            const std::vector<std::string> inner = FilesBelow(folder + name + "\\");
            files.insert(files.end(), inner.begin(), inner.end());
        }
        else
        {
            files.push_back(folder + name);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}

void WriteQuietly(const std::string& path, const std::string& bytes)
{
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

void SpoilFile(Dice& dice, const std::string& path)
{
    std::string bytes = ReadQuietly(path);
    switch (dice.Below(6))
    {
    case 0: // cut short, perhaps inside a record or a character
        bytes.resize(static_cast<size_t>(dice.Below(static_cast<int>(bytes.size()) + 1)));
        break;
    case 1: // some bytes flipped
        for (int i = dice.Between(1, 20); i > 0 && !bytes.empty(); --i)
            bytes[static_cast<size_t>(dice.Below(static_cast<int>(bytes.size())))] = static_cast<char>(dice.Bits());
        break;
    case 2: // a tail without an end of line
        bytes += dice.Chance(50) ? std::string(kLongLine, 'x') : dice.Bytes(dice.Between(1, 4000));
        break;
    case 3:
        bytes = GarbageIni(dice);
        break;
    case 4:
        bytes = dice.Bytes(dice.Pick({0, 1, 7, 31, 32, 33, 4096, 65537}));
        break;
    default:
        bytes = GarbageJson(dice);
        break;
    }
    WriteQuietly(path, bytes);
}

std::string GarbageIni(Dice& dice)
{
    std::string text;
    for (int section = dice.Between(0, 12); section > 0; --section)
    {
        switch (dice.Below(5))
        {
        case 0:
            text += "[" + dice.Unterminated(dice.Between(0, 40)); // no closing bracket
            break;
        case 1:
            text += "[" + std::string(static_cast<size_t>(dice.Between(200, 3000)), 'S') + "]";
            break;
        default:
            text += "[" +
                    dice.Pick<std::string>({"OTHER", "NOTE", "COLOR", "QvnRun", "Test", "Test_1_1", "1", "0", "POPUP",
                                            "INF0", "Setting", "DATA"}) +
                    "]";
            break;
        }
        text += dice.Pick<const char*>({"\r\n", "\n", "", "\r"});
        for (int key = dice.Between(0, 30); key > 0; --key)
        {
            const std::string name =
                dice.Chance(70)
                    ? dice.Pick<std::string>({"Count", "Num",     "Width",     "Height", "Color", "Font", "Size",
                                              "Code",  "Market",  "Period",    "Start",  "End",   "Date", "Type",
                                              "Mode",  "Version", "QvnRunLog", "Trans",  "Slow",  "Show"}) +
                          (dice.Chance(50) ? std::to_string(dice.Below(12)) : "")
                    : dice.Unterminated(dice.Between(0, 20));
            text += name + (dice.Chance(90) ? "=" : "") + AbsurdValue(dice) +
                    dice.Pick<const char*>({"\r\n", "\n", "", "\r\n\r\n"});
        }
    }
    return text;
}

std::string GarbageJson(Dice& dice)
{
    switch (dice.Below(6))
    {
    case 0:
        return std::string(static_cast<size_t>(dice.Between(1, 5000)), '[');
    case 1:
        return dice.Unterminated(dice.Between(0, 500));
    case 2:
        return dice.Pick<const char*>({"[]", "{}", "[{}]", "[{\"data\": 5}]", "[{\"data\": [5, \"x\"]}]", "null",
                                       "[{\"data\": [[]]}]", "[{\"data\": [[1e400, null, {}, [], true]]}]"});
    default:
        break;
    }
    std::string text = "[{\"data\": [";
    for (int row = dice.Between(0, dice.Chance(10) ? 3000 : 20); row > 0; --row)
    {
        const auto value = [&]() -> std::string {
            switch (dice.Below(7))
            {
            case 0:
                return AbsurdValue(dice);
            case 1:
                return "null";
            case 2:
                return "\"" + dice.Unterminated(dice.Between(0, 300)) + "\"";
            case 3:
                return "[1, 2]";
            default:
                return "\"" + std::to_string(dice.Between(-1000, 100000)) + "\"";
            }
        };
        text += "[" + value() + ", " + value() + ", " + value() + ", " + value() + ", " + value() + "]";
        if (row > 1)
            text += ", ";
    }
    text += dice.Chance(80) ? "]}]" : "";
    return text;
}

} // namespace monkey
