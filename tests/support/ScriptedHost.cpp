#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{

/// The callbacks carry no context, so they find their host here.
ScriptedHost* g_connected = nullptr;

template <typename Scripts, typename Call>
int Answer(const Scripts& scripts, typename Scripts::key_type code, const Call& call)
{
    try
    {
        const auto found = scripts.find(code);
        // A copy, because a script may replace itself.
        const auto script = found == scripts.end() ? nullptr : found->second;
        return script ? script(call) : g_connected->services.Answer(call);
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << "The host threw: " << error.what();
        return 0;
    }
}

template <typename Entry, typename Code>
std::vector<Entry> Having(std::vector<Entry> log, Code Entry::*field, Code code)
{
    std::erase_if(log, [&](const Entry& entry) { return entry.*field != code; });
    return log;
}

} // namespace

ScriptedHost::ScriptedHost(const qvnhost::DataFolder& folder) : services(folder) {}

ScriptedHost::~ScriptedHost()
{
    if (g_connected == this)
        g_connected = nullptr;
}

void ScriptedHost::Connect(const qvnhost::Library& library, Callbacks callbacks)
{
    g_connected = this;
    library.QVN_RegisterCallBack(callbacks.data ? OnData : nullptr, callbacks.command ? OnCommand : nullptr);
    library.QVN_RegisterCallBack2(callbacks.service ? OnService : nullptr);
}

void ScriptedHost::On(HostDataRequest request, std::function<int(const DataCall&)> script)
{
    m_dataScripts[request] = std::move(script);
}

void ScriptedHost::On(HostCommand command, std::function<int(const CommandCall&)> script)
{
    m_commandScripts[command] = std::move(script);
}

void ScriptedHost::On(HostServiceRequest request, std::function<int(const ServiceCall&)> script)
{
    m_serviceScripts[request] = std::move(script);
}

std::vector<LoggedData> ScriptedHost::Calls(HostDataRequest request) const
{
    return Having(dataLog, &LoggedData::request, request);
}

std::vector<LoggedCommand> ScriptedHost::Calls(HostCommand command) const
{
    return Having(commandLog, &LoggedCommand::command, command);
}

std::vector<LoggedService> ScriptedHost::Calls(HostServiceRequest request) const
{
    return Having(serviceLog, &LoggedService::request, request);
}

void ScriptedHost::ClearLog()
{
    // Assigning `{}` would keep the storage.
    dataLog = std::vector<LoggedData>();
    commandLog = std::vector<LoggedCommand>();
    serviceLog = std::vector<LoggedService>();
}

int ScriptedHost::OnData(const char* code, std::uint16_t market, HostDataRequest request, void* buffer,
                         std::uint16_t count, BarDate* from, BarDate* to, std::uint8_t flag, std::uint32_t extra)
{
    const DataCall call{code ? code : "", market, request, buffer, count, *from, *to, flag, extra};
    g_connected->dataLog.push_back({request, std::string(call.code), market, count, *from, *to, flag, extra});
    return Answer(g_connected->m_dataScripts, request, call);
}

int ScriptedHost::OnCommand(const char* code, int market, void* pointer, int length, HostCommand command,
                            std::int16_t sub, int flag)
{
    const CommandCall call{code ? code : "", market, pointer, length, command, sub, flag};
    if (command != HostCommand::Scale)
    {
        const std::string bytes = pointer && length > 0 ? std::string(static_cast<const char*>(pointer), length) : "";
        g_connected->commandLog.push_back({command, std::string(call.code), market, bytes, length, sub, flag});
    }
    return Answer(g_connected->m_commandScripts, command, call);
}

int ScriptedHost::OnService(HostServiceRequest request, void* in, int arg, void* out, int* size, int sub)
{
    g_connected->serviceLog.push_back({request, sub, arg});
    return Answer(g_connected->m_serviceScripts, request, ServiceCall{request, in, arg, out, size, sub});
}

} // namespace test
