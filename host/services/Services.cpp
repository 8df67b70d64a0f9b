/*
 * Routes the library's three callbacks to handlers installed by the features. A call enters at
 * Forward, which finds the connected Services; Data, Command or Service packs the raw arguments
 * into a struct, and Answer looks the code up in the map for that kind of call. Handlers are in
 * place once the constructor ends, while files and background work wait for Start.
 */
#include "services/Services.h"

#include "services/Features.h"
#include "services/Library.h"

namespace qvnhost
{
namespace
{

constexpr char kFirstCurrentCode[] = "612345";

/// The callbacks carry no context, so they find their Services here.
Services* g_connected = nullptr;

/// A callback that calls `Member` of the connected Services. No exception may travel into the library.
template <auto Member, class... Arguments>
int Forward(Arguments... arguments)
{
    if (!g_connected)
        return 0;
    try
    {
        return (g_connected->*Member)(arguments...);
    }
    catch (const std::exception& error)
    {
        // The library sees a failed handler as an ordinary answer of 0; the reason appears only in
        // the status text.
        g_connected->Ui().ShowStatus(error.what());
        return 0;
    }
}

template <class Handlers, class Call>
int Dispatch(const Handlers& handlers, typename Handlers::key_type code, const Call& call)
{
    const auto handler = handlers.find(code);
    return handler == handlers.end() ? 0 : handler->second(call);
}

} // namespace

Services::Services(DataFolder folder, Day today)
    : m_folder(std::move(folder)), m_market(today), m_current(m_market.Find(kFirstCurrentCode)),
      m_dpi(USER_DEFAULT_SCREEN_DPI)
{
    // Comes last, because the features' constructors install handlers in maps that must already
    // exist.
    AddFeatures(*this);
}

Services::~Services()
{
    // A Services that connected later stays connected when this one goes.
    if (g_connected == this)
        g_connected = nullptr;
    // Removes the newest feature first, while the maps and the market still exist, so that a
    // feature can count on those added before it to the end.
    while (!m_features.empty())
        m_features.pop_back();
}

void Services::Start()
{
    CreateFolders(m_folder.user);
    SeedFile(m_folder.hostIni, "[OTHER]\r\nQvnRunLog=1\r\nQvnIniPassPhrase=\r\n");
    // The current folder belongs to the whole process, so it is set before a feature can open a
    // relative path.
    if (!SetCurrentDirectoryA(m_folder.home.c_str()))
        throw std::runtime_error("Cannot enter " + m_folder.home);
    for (const auto& feature : m_features)
        feature->Start();
}

void Services::Connect(const Library& library)
{
    // Set before registering, so that a callback made during registration already finds its
    // Services.
    g_connected = this;
    library.QVN_RegisterCallBack(&Forward<&Services::Data>, &Forward<&Services::Command>);
    library.QVN_RegisterCallBack2(&Forward<&Services::Service>);
}

int Services::Answer(const DataCall& call) const
{
    return Dispatch(m_dataHandlers, call.request, call);
}

int Services::Answer(const CommandCall& call) const
{
    return Dispatch(m_commandHandlers, call.command, call);
}

int Services::Answer(const ServiceCall& call) const
{
    return Dispatch(m_serviceHandlers, call.request, call);
}

int Services::Data(const char* code, std::uint16_t market, HostDataRequest request, void* buffer, std::uint16_t count,
                   const BarDate* from, const BarDate* to, std::uint8_t flag, std::uint32_t extra) const
{
    return Answer(DataCall{code ? code : "", market, request, buffer, count, from ? *from : BarDate{},
                           to ? *to : BarDate{}, flag, extra});
}

int Services::Command(const char* code, int market, void* pointer, int length, HostCommand command, std::int16_t sub,
                      int flag) const
{
    return Answer(CommandCall{code ? code : "", market, pointer, length, command, sub, flag});
}

int Services::Service(HostServiceRequest request, void* in, int arg, void* out, int* size, int sub) const
{
    return Answer(ServiceCall{request, in, arg, out, size, sub});
}

void Services::Handle(HostDataRequest request, std::function<int(const DataCall&)> handler)
{
    m_dataHandlers[request] = std::move(handler);
}

void Services::Handle(HostCommand command, std::function<int(const CommandCall&)> handler)
{
    m_commandHandlers[command] = std::move(handler);
}

void Services::Handle(HostServiceRequest request, std::function<int(const ServiceCall&)> handler)
{
    m_serviceHandlers[request] = std::move(handler);
}

void Services::SetCurrent(const Instrument* instrument)
{
    // Stored before the notice goes out, since those notified read Current() again.
    m_current = instrument;
    Ui().OnCurrentInstrumentChanged();
}

int Services::Scale(int size) const
{
    // MulDiv rounds to the nearest pixel: 15 at 120 DPI is 18.75, so 19.
    return MulDiv(size, m_dpi, USER_DEFAULT_SCREEN_DPI);
}

} // namespace qvnhost
