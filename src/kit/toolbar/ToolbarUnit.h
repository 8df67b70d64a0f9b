#pragma once

#include "UnitWnd.h"
#include "drawing/BackBuffer.h"
#include "toolbar/UCToolbar.h"

/// The life cycle of a unit that has a toolbar, settings and a chart.
///
/// A unit reads its settings when its window is created, and builds its toolbar anew at every change of size or scale.
/// A moment later, when the pane is on the screen, it reads them again and loads its data. Only from then on does it
/// write settings, so a pane that closes at once leaves the file untouched.
class CToolbarUnit : public CUnitWnd
{
public:
    void OnDpiChanged(int oldDpi, int newDpi) override;
    void ApplyScheme(const CMyEnv* scheme) override;

protected:
    explicit CToolbarUnit(UINT_PTR loadTimer) : m_loadTimer(loadTimer) {}

    const MessageMap& GetMessageMap() const override;

    virtual void LoadSettings() = 0;
    virtual void WriteSettings() const = 0;
    /// The window exists and the settings are read, but there is no toolbar yet.
    virtual void OnCreated() {}
    /// The first load, after the settings were read again.
    virtual void OnFirstLoad() = 0;
    /// In pixels. In a smaller pane the window keeps this size and is cut off.
    virtual CSize GetMinimumSize() const { return {}; }
    /// Comes before the `RecalcLayout` of a new size, but not before that of a new scale.
    virtual void OnResized() {}
    virtual void RecalcLayout() = 0;
    /// Fills the empty `m_toolbar`.
    virtual void AddControls() = 0;
    virtual void SetPalette(bool dark, COLORREF background) = 0;

    /// Writes nothing before the first load. A unit's destructor calls it too.
    void SaveSettings() const;
    /// For a unit that saves from its creation on; `OnCreated` may call it.
    void StartSaving() { m_saving = true; }
    bool IsLoaded() const { return m_bLoaded; }
    void CreateControls();
    /// Has the still picture drawn anew.
    void Repaint() { m_buffer.Invalidate(*this); }
    /// The client rectangle, but no smaller than this design size.
    CRect GetLayoutRect(CSize minimum) const;

    /// Whether bars can be loaded. If not, the user has been told.
    bool CheckConnection() const;
    void ShowNoConnection(UINT buttons = MB_OK) const;

    UCToolbar m_toolbar{*this};
    BackBuffer m_buffer;
    CFont m_font = CreateUiFont(kDesignDpi);

private:
    BOOL PreCreateWindow(CREATESTRUCTA& creation) override;
    int OnCreate(CREATESTRUCTA*);
    void OnSize(UINT type, int width, int height);
    void OnTimer(UINT_PTR id);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    void FollowDpi(int dpi);

    UINT_PTR m_loadTimer;
    bool m_bLoaded = false;
    bool m_saving = false;
};
