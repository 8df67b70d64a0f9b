#pragma once

#include "controls/MyComboList.h"
#include "toolbar/EditEx.h"

/// Sent to the parent with the combo's id in wParam.
inline constexpr UINT WM_MYCOMBO_BUTTON = WM_USER + 3007;     ///< lParam is a `MyComboBox::ButtonEvent`
inline constexpr UINT WM_MYCOMBO_SELCHANGE = WM_USER + 3008;  ///< lParam is the index, which may be the old one
inline constexpr UINT WM_MYCOMBO_EDITCHANGE = WM_USER + 3009; ///< the edit's text changed
inline constexpr UINT WM_MYCOMBO_EDITFOCUS = WM_USER + 3010;  ///< the edit got the focus

/// A self-drawn combo box: a child window of the default class. What a kind has no list or no edit for does nothing.
class MyComboBox : public CWnd
{
public:
    enum class Kind
    {
        DropList,
        Editable,
        /// An edit with an up and a down button.
        Spin,
    };

    enum ButtonEvent : LPARAM
    {
        kSpinUp,
        kSpinDown,
        kReleased,
    };

    MyComboBox(UINT id, Kind kind) : m_nID(id), m_nKind(kind) {}

    void SetColors(COLORREF border, COLORREF back, COLORREF text, COLORREF arrow, COLORREF arrowHot);
    void SetDisabledColors(COLORREF text, COLORREF arrow);
    void SetListColors(COLORREF border, COLORREF back, COLORREF text, COLORREF highlight, int rowHeight);
    void SetDisabled(bool disabled);
    /// The font stays the caller's.
    void SetFont(const CFont* font);
    void SetEditMode(CEditEx::Mode mode) { m_edit.SetMode(mode); }

    void ResetContent() { m_list.ResetContent(); }
    void AddString(const CString& text);
    bool DeleteString(const CString& text) { return m_list.DeleteString(text); }
    void SetItemData(int index, UINT data) { m_list.SetItemData(index, data); }
    UINT GetItemData(int index) const { return m_list.GetItemData(index); }
    CString GetItemText(int index) const { return m_list.GetItemText(index); }

    int GetCurSel() const { return m_nCurSel; }
    /// Both give the focus to the parent, and send it no choice.
    void SetCurSel(int index);
    bool SelectString(const CString& text, bool orFirst);
    CString GetText() const;
    void SetEditText(const CString& text);
    /// At a screen point, with the current item highlighted.
    void ShowList(int x, int y, int width);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    int OnCreate(CREATESTRUCTA*);
    void OnDestroy() { m_list.DestroyWindow(); }
    void OnSize(UINT, int width, int height);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, HWND, UINT);
    void OnMouseMove(UINT, CPoint point);
    void OnMouseLeave() { SetHot(false, false); }
    void OnLButtonDown(UINT, CPoint point);
    void OnLButtonUp(UINT, CPoint);
    void OnEditChange() { Notify(WM_MYCOMBO_EDITCHANGE); }
    void OnEditFocus() { Notify(WM_MYCOMBO_EDITFOCUS); }
    LRESULT OnPick(WPARAM, LPARAM row);

    bool HasEdit() const { return m_nKind != Kind::DropList; }
    bool HasList() const { return m_nKind != Kind::Spin; }
    /// The whole of a drop list acts as its button.
    bool HitsButton(CPoint point) const { return (HasEdit() ? m_rcButton : GetClientRect()).PtInRect(point); }
    void SetHot(bool hot, bool lowerHot);
    COLORREF ArrowColor(bool hot) const;
    void DrawArrows(CDC& dc) const;
    void Notify(UINT message, LPARAM value = 0) const { ::SendMessageA(::GetParent(m_hWnd), message, m_nID, value); }

    UINT m_nID;
    Kind m_nKind;
    ComboFont m_font;
    CEditEx m_edit;
    MyComboList m_list;
    int m_nCurSel = 0;
    CString m_strText;

    CRect m_rcText;
    /// The upper button of a spin field; the second is its lower one.
    CRect m_rcButton;
    CRect m_rcButton2;
    bool m_bHot = false;
    bool m_bHot2 = false;
    bool m_bPressed = false;
    bool m_bDisabled = false;

    COLORREF m_clrBorder = 0x747474;
    COLORREF m_clrBack = 0x000000;
    COLORREF m_clrText = 0xE4E4E4;
    COLORREF m_clrArrow = 0xCDCDCD;
    COLORREF m_clrArrowHot = 0x4CABFF;
    COLORREF m_clrDisabledText = 0x1C1C1C;
    COLORREF m_clrDisabledArrow = m_clrDisabledText;
    CBrush m_brBack{m_clrBack};
};
