#pragma once

#include "Scheme.h"
#include "SurfaceView.h"
#include "ViewPlacement.h"
#include "controls/ClrStatic.h"
#include "controls/FlatButton.h"
#include "controls/Label.h"
#include "controls/MyComboBox.h"
#include "framework/Dialog.h"

/// The modeless dialog that shows one output of the host's option model over two of its parameters. It holds no
/// formula: every value comes from the host. While visible, it follows the option that the host links to it.
class CTE_3DShareModeDlg : public CDialog
{
public:
    struct Colors
    {
        COLORREF background = RGB(0, 0, 0);
        COLORREF separator = RGB(255, 255, 255);
        COLORREF foreground = RGB(255, 255, 255); ///< the selectors' text and the view's box
        COLORREF selectionLabel = RGB(255, 255, 0);
        COLORREF panel = RGB(95, 99, 100);
    };

    explicit CTE_3DShareModeDlg(const CWnd* parent = nullptr);
    ~CTE_3DShareModeDlg() override { DestroyWindow(); }

    /// Shows that option's surface over the default ranges. The title names the linked option.
    void SetInstrument(std::int16_t market, const char* code);

    /// Only a background of pure black or pure white switches between the dark and the light colours.
    void ApplyScheme(const CMyEnv* scheme);
    const Colors& GetColors() const { return m_colors; }
    void SetColors(const Colors& colors);

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { RestoreDefaults(); }

private:
    /// The ids of one parameter axis' controls.
    struct AxisIds
    {
        int selector;
        int label;
        int panel;
        int caption;
        int defaultButton;
        int minEdit;
        int toLabel;
        int maxEdit;
    };

    /// The X or the Y axis: a parameter of the model, its range, and their controls.
    struct Axis
    {
        AxisIds ids;
        OptionModelParam parameter;
        CString caption;
        float current = 0; ///< the parameter's value for the option, as the host last told it
        AxisRange range;

        WindowPtr<MyComboBox> selector; ///< null while there is no host to ask
        CLabel label;
        CClrStatic panel;
        CLabel captionLabel;
        CFlatButton defaultButton;
        CLabel toLabel;
    };

    // OptionModelDlg.cpp
    void CreateSelectors();
    WindowPtr<MyComboBox> CreateSelector(int id, const CWnd& label, int extraWidth);
    void FillParameterLists();
    void ReadSelectors();
    OptionModelValue NewRecord() const;
    void RefreshCurrentValues();
    void ApplyDefaultRange(Axis& axis);
    void RestoreDefaults();
    void RebuildModel();

    LRESULT OnComboButton(WPARAM, LPARAM) { return 1; }
    LRESULT OnComboSelect(WPARAM id, LPARAM index);
    void OnDefaultX() { ApplyDefaultRange(m_x); }
    void OnDefaultY() { ApplyDefaultRange(m_y); }
    void OnHelp();
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    void OnLButtonUp(UINT flags, CPoint point);
    LRESULT OnSysCommand(WPARAM command, LPARAM);

    // OptionModelDlgPaint.cpp
    void ApplyDarkSet();
    void StyleSelector(MyComboBox& selector);
    CSize ControlsSize() const;
    void Layout();

    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();

    Instrument m_option;
    OptionModelOutput m_output = OptionModelOutput::Delta;
    Colors m_colors;
    CFont m_font;
    ViewPlacement m_placement{};

    Axis m_x;
    Axis m_y;
    WindowPtr<MyComboBox> m_outputSelector;
    CLabel m_outputLabel;
    CLabel m_helpLabel;
    CFlatButton m_restoreButton;
    CFlatButton m_rebuildButton;
    C3DMode m_view;
};
