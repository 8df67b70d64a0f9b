#pragma once

class CXListCtrl;

// Both leave spanning rows out, but for one at the top, which becomes a heading. They answer false, and leave an
// existing file as it was, when the new one cannot be written.

/// Tab-separated, with every cell a formula that yields its text.
bool SaveAsTabText(const CXListCtrl& list, const char* path);
/// Columns padded with blanks.
bool SaveAsFixedText(const CXListCtrl& list, const char* path);
