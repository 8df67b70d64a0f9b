#pragma once

class CWnd;

/// In the order of their tabs.
enum class ManagerPageKind
{
    LocalIndexes,
    Extern,
    Delisted,
};

/// Runs the custom instrument manager until the user closes it.
void RunInstrumentManager(const CWnd* parent, ManagerPageKind firstPage);
