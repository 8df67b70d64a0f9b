#pragma once

#include "toolbar/Labels.h"
#include "toolbar/UCBtn.h"
#include "toolbar/UCCheckBox.h"
#include "toolbar/UCComboBox.h"
#include "toolbar/UCEdit.h"
#include "toolbar/UCSelectBtn.h"
#include "toolbar/UCTimer.h"

/// Owns the controls of one unit, which finds them by id and so keeps no pointer that a rebuild could leave dangling.
///
///     m_toolbar.Clear();
///     m_toolbar.AddCombo(kPeriodId, m_rcPeriod, kPeriodLabels, m_nKKind);
///     m_toolbar.AddEdit(kFactorId, m_rcFactor, true, m_nFactor).SetRange(2, 365);
///     m_toolbar.ApplyBackground(m_env.Background());
///     ...
///     m_toolbar.Get<UCComboBox>(kPeriodId).SetCurSel(0);
class UCToolbar
{
public:
    explicit UCToolbar(const CWnd& owner) : m_owner(owner) {}
    UCToolbar(const UCToolbar&) = delete;
    UCToolbar& operator=(const UCToolbar&) = delete;
    ~UCToolbar() { Clear(); }

    /// Destroys every control. It may be called while one of them notifies or shows its dialog.
    void Clear();

    /// Creates a control from its constructor's arguments. The reference holds until `Clear`.
    template <class Control, class... Arguments>
    Control& Add(UINT id, const RECT& rc, Arguments&&... arguments)
    {
        Control& control = Keep(id, MakeWindow<Control>(std::forward<Arguments>(arguments)...));
        control.CreateCtrl(id, &m_owner, rc);
        return control;
    }

    UCBtn& AddButton(UINT id, const RECT& rc, const CString& caption) { return Add<UCBtn>(id, rc, caption); }
    UCCheckBox& AddCheckBox(UINT id, const RECT& rc, const CString& caption, bool checked);
    UCEdit& AddEdit(UINT id, const RECT& rc, bool integerOnly, double value);
    UCTimer& AddDateRange(UINT id, const RECT& rc, TimeRange range, bool locked);

    /// `items` is any range of texts.
    template <class Items>
    UCComboBox& AddCombo(UINT id, const RECT& rc, const Items& items, int current = 0)
    {
        UCComboBox& combo = Add<UCComboBox>(id, rc, CStringArray(std::begin(items), std::end(items)));
        combo.SetCurSel(current);
        return combo;
    }

    template <class Items>
    UCSelectBtn& AddSelector(UINT id, const RECT& rc, const Items& items, int current = 0)
    {
        UCSelectBtn& selector = Add<UCSelectBtn>(id, rc, CStringArray(std::begin(items), std::end(items)));
        selector.SetSelected(current);
        return selector;
    }

    /// A missing control, as before the unit's first size message, is an object without a window.
    template <class Control>
    Control& Get(UINT id)
    {
        auto* const control = dynamic_cast<Control*>(Find(id));
        return control ? *control : Keep(id, MakeWindow<Control>());
    }

    /// Makes every control dark or light to suit the unit's background, which check boxes and dates take for theirs.
    void ApplyBackground(COLORREF background);

private:
    struct Entry
    {
        UINT id;
        WindowPtr<UCCtrl> control;
    };

    template <class Control>
    Control& Keep(UINT id, WindowPtr<Control> control)
    {
        return static_cast<Control&>(*m_entries.emplace_back(id, std::move(control)).control);
    }

    /// The latest with this id, or null.
    UCCtrl* Find(UINT id) const;

    const CWnd& m_owner;
    std::vector<Entry> m_entries;
};
