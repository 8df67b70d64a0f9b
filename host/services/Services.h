#pragma once

#include "qvnrun/Callbacks.h"
#include "services/Files.h"
#include "services/Market.h"
#include "services/UserInterface.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace qvnhost
{

class Library;

/// The arguments of the data callback. A null code arrives as the empty text, a null date as an open end.
struct DataCall
{
    std::string_view code{};
    std::uint16_t market = kAnyMarket;
    HostDataRequest request{};
    void* buffer = nullptr;
    std::uint16_t count = 0;
    BarDate from{};
    BarDate to{};
    std::uint8_t flag = 0;
    std::uint32_t extra = 0;
};

/// The arguments of the command callback.
struct CommandCall
{
    std::string_view code{};
    int market = kNoMarket;
    void* pointer = nullptr;
    int length = 0;
    HostCommand command{};
    std::int16_t sub = 0;
    int flag = 0;
};

/// The arguments of the service callback.
struct ServiceCall
{
    HostServiceRequest request{};
    void* in = nullptr;
    int arg = 0;
    void* out = nullptr;
    int* size = nullptr;
    int sub = 0;
};

/// A group of services with state or files of its own. Its constructor takes the Services and installs its handlers;
/// that must be cheap and touch no file. Features.cpp lists them all.
class Feature
{
public:
    virtual ~Feature() = default;

    /// Writes the feature's sample files and starts whatever it runs in the background.
    virtual void Start() {}
};

/// The terminal without its windows: answers the library's three callbacks from a sample market.
class Services
{
public:
    explicit Services(DataFolder folder, Day today = Today());
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Creates the data folder, makes its home the process's current folder, and starts every feature.
    /// A test that needs only one feature's files starts just that: `Get<TheFeature>().Start()`.
    void Start();

    /// Registers the callbacks with the library. They reach the Services that connected last, while it lives.
    void Connect(const Library& library);

    /// A call that has no handler answers 0.
    int Answer(const DataCall& call) const;
    int Answer(const CommandCall& call) const;
    int Answer(const ServiceCall& call) const;

    /// The same, with the signatures of the callbacks.
    int Data(const char* code, std::uint16_t market, HostDataRequest request, void* buffer, std::uint16_t count,
             const BarDate* from, const BarDate* to, std::uint8_t flag, std::uint32_t extra) const;
    int Command(const char* code, int market, void* pointer, int length, HostCommand command, std::int16_t sub,
                int flag) const;
    int Service(HostServiceRequest request, void* in, int arg, void* out, int* size, int sub) const;

    /// Installs the handler of a code, in place of any earlier one.
    void Handle(HostDataRequest request, std::function<int(const DataCall&)> handler);
    void Handle(HostCommand command, std::function<int(const CommandCall&)> handler);
    void Handle(HostServiceRequest request, std::function<int(const ServiceCall&)> handler);

    template <class SomeFeature>
    void Add()
    {
        m_features.push_back(std::make_unique<SomeFeature>(*this));
    }

    template <class SomeFeature>
    SomeFeature& Get() const
    {
        for (const auto& feature : m_features)
        {
            if (auto* found = dynamic_cast<SomeFeature*>(feature.get()))
                return *found;
        }
        throw std::logic_error("The feature was never added");
    }

    const DataFolder& Folder() const { return m_folder; }
    Market& GetMarket() { return m_market; }

    UserInterface& Ui() { return m_ui ? *m_ui : m_noUi; }
    void SetUi(UserInterface* ui) { m_ui = ui; }

    /// An instrument of the market, or null for none.
    const Instrument* Current() const { return m_current; }
    void SetCurrent(const Instrument* instrument);

    /// Handed out with the current instrument; not owned.
    HostRequestChannel* RequestChannel() const { return m_channel; }
    void SetRequestChannel(HostRequestChannel* channel) { m_channel = channel; }

    /// The DPI of every window.
    int Dpi() const { return m_dpi; }
    void SetDpi(int dpi) { m_dpi = dpi; }

    /// A size at 96 DPI, at the current DPI.
    int Scale(int size) const;

private:
    DataFolder m_folder;
    Market m_market;
    UserInterface m_noUi;
    UserInterface* m_ui = nullptr;
    const Instrument* m_current;
    HostRequestChannel* m_channel = nullptr;
    int m_dpi;
    std::map<HostDataRequest, std::function<int(const DataCall&)>> m_dataHandlers;
    std::map<HostCommand, std::function<int(const CommandCall&)>> m_commandHandlers;
    std::map<HostServiceRequest, std::function<int(const ServiceCall&)>> m_serviceHandlers;
    std::vector<std::unique_ptr<Feature>> m_features;
};

} // namespace qvnhost
