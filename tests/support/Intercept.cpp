/*
 * Redirects functions by overwriting the slots that the program, QvnRun.dll and Nexil64.dll call
 * their imports through. RedirectImport records a name in a map and patches the modules loaded so
 * far. RedirectNewModules has to run again after a DLL is loaded; slots that are already patched
 * are left alone.
 */
#include "support/Intercept.h"

#include "support/PeImage.h"

#include <cstring>
#include <map>
#include <string>

namespace test
{
namespace
{

struct Redirection
{
    void* thunk;
    void** real;
};

std::map<std::string, Redirection, std::less<>>& Redirections()
{
    static std::map<std::string, Redirection, std::less<>> redirections;
    return redirections;
}

void Redirect(BYTE* slot, const Redirection& to)
{
    // Saving a patched slot would make the thunk its own real function, and calling it would never
    // end.
    if (std::memcmp(slot, &to.thunk, sizeof to.thunk) == 0)
        return;
    // Saved before the slot changes, as the thunk may be called from then on.
    std::memcpy(to.real, slot, sizeof *to.real);
    DWORD protection = 0;
    VirtualProtect(slot, sizeof to.thunk, PAGE_READWRITE, &protection);
    std::memcpy(slot, &to.thunk, sizeof to.thunk);
    VirtualProtect(slot, sizeof to.thunk, protection, &protection);
}

void RedirectImportsOf(HMODULE module)
{
    const auto* library = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    for (; library->Name != 0; ++library)
    {
        // The linker aligns these tables to four bytes only.
        const auto* names = At<BYTE>(module, library->OriginalFirstThunk);
        // Name i belongs to slot i of FirstThunk, so entry 2 is 16 bytes into both tables.
        for (size_t i = 0;; ++i)
        {
            ULONGLONG name = 0;
            std::memcpy(&name, names + i * sizeof name, sizeof name);
            if (name == 0)
                break;
            // An import by ordinal has no name to look up.
            if (IMAGE_SNAP_BY_ORDINAL(name))
                continue;
            const auto found = Redirections().find(At<char>(module, name + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
            if (found != Redirections().end())
                Redirect(At<BYTE>(module, library->FirstThunk + i * sizeof(void*)), found->second);
        }
    }
}

} // namespace

void RedirectImport(const char* name, void* thunk, void** real)
{
    if (Redirections().emplace(name, Redirection{thunk, real}).second)
        RedirectNewModules();
}

void RedirectNewModules()
{
    // Null stands for the program itself.
    for (const char* name : {static_cast<const char*>(nullptr), "QvnRun.dll", "Nexil64.dll"})
    {
        if (const HMODULE module = GetModuleHandleA(name))
            RedirectImportsOf(module);
    }
}

} // namespace test
