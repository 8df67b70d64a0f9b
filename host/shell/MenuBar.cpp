#include "shell/MenuBar.h"

namespace qvnhost
{
namespace
{

constexpr UINT kFirstCommand = 40000;

constexpr std::pair<Menu, const char*> kMenus[] = {
    {Menu::Terminal, "终端(&F)"}, {Menu::Units, "分析(&A)"}, {Menu::Tools, "工具(&T)"},
    {Menu::Popups, "浮窗(&P)"},   {Menu::View, "显示(&V)"},
};

HMENU CreateDropDown(Menu menu)
{
    const HMENU dropDown = CreatePopupMenu();
    for (const Action& action : Actions())
    {
        if (action.menu == menu)
            AppendMenuA(dropDown, action.run ? MF_STRING : MF_SEPARATOR, CommandOf(action), action.text);
    }
    return dropDown;
}

} // namespace

HMENU CreateMenuBar()
{
    const HMENU bar = CreateMenu();
    for (const auto& [menu, title] : kMenus)
    {
        const HMENU dropDown = CreateDropDown(menu);
        if (GetMenuItemCount(dropDown) > 0)
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(dropDown), title);
        else
            DestroyMenu(dropDown);
    }
    return bar;
}

void UpdateMenuChecks(HMENU bar, const Terminal& terminal)
{
    for (const Action& action : Actions())
    {
        if (action.isChecked)
            CheckMenuItem(bar, CommandOf(action), action.isChecked(terminal) ? MF_CHECKED : MF_UNCHECKED);
    }
}

UINT CommandOf(const Action& action)
{
    return kFirstCommand + static_cast<UINT>(&action - Actions().data());
}

const Action* ActionOf(UINT command)
{
    const UINT index = command - kFirstCommand;
    return index < Actions().size() && Actions()[index].run ? &Actions()[index] : nullptr;
}

} // namespace qvnhost
