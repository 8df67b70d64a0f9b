/// The host's side of the three callbacks: the sample services, a script in front of them, and a log of every call.
#pragma once

#include "services/Library.h"
#include "services/Services.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test
{

using qvnhost::CommandCall;
using qvnhost::DataCall;
using qvnhost::ServiceCall;

struct LoggedData
{
    HostDataRequest request;
    std::string code;
    int market;
    int count;
    BarDate from;
    BarDate to;
    int flag;
    std::uint32_t extra;
};

struct LoggedCommand
{
    HostCommand command;
    std::string code;
    int market;
    std::string bytes; ///< The `length` bytes at the pointer, for the commands that pass any.
    int length;
    int sub;
    int flag;
};

struct LoggedService
{
    HostServiceRequest request;
    int sub;
    int arg;
};

/// Which callbacks to register.
struct Callbacks
{
    bool data = true;
    bool command = true;
    bool service = true;
};

inline constexpr Callbacks kNoCallbacks{false, false, false};

class ScriptedHost
{
public:
    explicit ScriptedHost(const qvnhost::DataFolder& folder);
    ~ScriptedHost();

    /// Registers the chosen callbacks and unregisters the others.
    void Connect(const qvnhost::Library& library, Callbacks callbacks = {});

    /// Answers one code with the lambda, which may still ask `services.Answer(call)`. Null restores the default.
    void On(HostDataRequest request, std::function<int(const DataCall&)> script);
    void On(HostCommand command, std::function<int(const CommandCall&)> script);
    void On(HostServiceRequest request, std::function<int(const ServiceCall&)> script);

    /// The logged calls of one code, oldest first.
    std::vector<LoggedData> Calls(HostDataRequest request) const;
    std::vector<LoggedCommand> Calls(HostCommand command) const;
    std::vector<LoggedService> Calls(HostServiceRequest request) const;
    /// Also lets go of the log's storage.
    void ClearLog();

    /// Its features have written no files: call `services.Start()`, or `services.Get<TheFeature>().Start()`.
    qvnhost::Services services;

    std::vector<LoggedData> dataLog;
    std::vector<LoggedCommand> commandLog; ///< Without HostCommand::Scale, which is asked all the time.
    std::vector<LoggedService> serviceLog;

private:
    static int OnData(const char* code, std::uint16_t market, HostDataRequest request, void* buffer,
                      std::uint16_t count, BarDate* from, BarDate* to, std::uint8_t flag, std::uint32_t extra);
    static int OnCommand(const char* code, int market, void* pointer, int length, HostCommand command, std::int16_t sub,
                         int flag);
    static int OnService(HostServiceRequest request, void* in, int arg, void* out, int* size, int sub);

    std::map<HostDataRequest, std::function<int(const DataCall&)>> m_dataScripts;
    std::map<HostCommand, std::function<int(const CommandCall&)>> m_commandScripts;
    std::map<HostServiceRequest, std::function<int(const ServiceCall&)>> m_serviceScripts;
};

} // namespace test
