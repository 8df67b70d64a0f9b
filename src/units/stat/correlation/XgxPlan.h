#pragma once

#include "IniSection.h"
#include "correlation/XgxList.h"
#include "toolbar/DateDlg.h"

inline constexpr std::array kXgxPeriods{"日线", "周线", "月线"};

/// What the user compares, and over which time. Each plan has a section of the settings file.
struct XgxPlan
{
    static XgxPlan Load(const IniSection& section);
    /// Six indexes against six shares.
    static XgxLists BuiltInLists();

    void Save(const IniSection& section) const;
    bool IsEmpty() const { return lists[kColumnAxis].Count() == 0 && lists[kRowAxis].Count() == 0; }

    int kind = 0;     ///< an index into `kXgxPeriods`
    int timeKind = 0; ///< an index into `kRangeLabels`
    TimeRange dates;  ///< of the custom range
    /// Kept for the file's sake; nothing depends on them.
    bool startFlag = false;
    bool endFlag = false;
    XgxLists lists;
};

/// The names of a pane's plans, of which one is current. The first is the default plan, which always exists.
class XgxPlanList
{
public:
    static constexpr int kMaxNameBytes = 127;

    /// Whether a trimmed name comes back from the file as it went in, both as a value and in a section's name.
    static bool CanStore(const CString& name);

    void Load(const IniSection& section);
    void Save(const IniSection& section) const;

    const CStringArray& Names() const { return m_names; }
    int Count() const { return static_cast<int>(m_names.size()); }
    int Current() const { return m_current; }
    const CString& CurrentName() const { return m_names[m_current]; }
    bool IsDefault() const { return m_current == 0; }
    /// Ignores the case of ASCII letters, as section names do. -1 when there is no such plan.
    int IndexOf(const CString& name) const;

    /// The index is brought into range.
    void Select(int index);
    /// The new plan becomes current.
    void Add(const CString& name);
    /// The default plan becomes current.
    void RemoveCurrent();

private:
    CStringArray m_names{"默认方案"};
    int m_current = 0;
};
