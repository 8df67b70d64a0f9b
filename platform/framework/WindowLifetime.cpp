#include "framework/Wnd.h"

namespace
{
WindowInUse* g_innermostUse = nullptr;
}

WindowInUse::WindowInUse(const CWnd& object)
    : m_object(&object), m_window(object.GetSafeHwnd()), m_outer(std::exchange(g_innermostUse, this))
{
}

WindowInUse::~WindowInUse()
{
    g_innermostUse = m_outer;
}

bool WindowInUse::Uses(const CWnd& object) const
{
    if (m_object == &object)
        return true;
    // A control or an owned popup may be a member of the object.
    for (HWND window = m_window; window; window = GetParent(window))
    {
        if (window == object.GetSafeHwnd())
            return true;
    }
    return false;
}

void WindowDeleter::operator()(CWnd* object) const
{
    std::unique_ptr<CWnd> owner(object);
    WindowInUse* outermost = nullptr;
    for (WindowInUse* use = g_innermostUse; use; use = use->m_outer)
    {
        if (use->Uses(*object))
            outermost = use;
    }
    object->DestroyWindow();
    if (outermost)
        outermost->m_retired.push_back(std::move(owner));
}
