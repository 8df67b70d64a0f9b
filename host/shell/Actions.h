#pragma once

#include "shell/Terminal.h"

#include <span>
#include <string_view>

namespace qvnhost
{

class MainFrame;

enum class Menu
{
    None,
    Terminal,
    Units,
    Tools,
    Popups,
    View,
};

/// Something that the user can do, from a menu, from the command line, or both.
struct Action
{
    Menu menu;
    const char* name = nullptr; ///< For --open, and so for the screenshots; null when it shows nothing new.
    const char* text = nullptr;
    void (*run)(MainFrame&) = nullptr; ///< Null makes a separator.
    bool (*isChecked)(const Terminal&) = nullptr;
};

/// In the order of the menus.
std::span<const Action> Actions();

/// Null for an unknown name.
const Action* FindAction(std::string_view name);

} // namespace qvnhost
