#include "framework/DataExchange.h"

#include "framework/Number.h"

#include <cfloat>
#include <cmath>

namespace
{
constexpr const char* kCaption = "提示";

/// Shows `shown`, or reads the control's text with `parse`.
template <class Number, class Parse>
void ExchangeNumber(CDataExchange* dx, int id, Number& value, const CString& shown, Parse parse, const char* complaint)
{
    CWnd& control = dx->PrepareCtrl(id);
    if (!dx->IsSaving())
        control.SetWindowText(shown);
    else if (const auto number = parse(control.GetWindowText().View()); !number)
        dx->Fail(complaint);
    else if (!dx->HasFailed())
        value = static_cast<Number>(*number);
}

std::optional<double> ParseFloat(std::string_view text)
{
    const std::optional<double> number = ParseDouble(text);
    return number && std::fabs(*number) <= FLT_MAX ? number : std::nullopt;
}

bool IsRadioButton(HWND window)
{
    return SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON;
}

std::vector<HWND> RadioGroup(HWND first)
{
    std::vector<HWND> buttons;
    for (HWND window = first; window; window = GetWindow(window, GW_HWNDNEXT))
    {
        if (window != first && (GetWindowLongA(window, GWL_STYLE) & WS_GROUP))
            break;
        if (IsRadioButton(window))
            buttons.push_back(window);
    }
    return buttons;
}
} // namespace

CWnd& CDataExchange::PrepareCtrl(int id)
{
    m_lastId = id;
    return GetLastCtrl();
}

void CDataExchange::Fail(const CString& complaint)
{
    if (HasFailed())
        return;
    m_complaint = complaint;
    m_failedId = m_lastId;
}

bool CDataExchange::Finish()
{
    if (!HasFailed())
        return true;
    const WindowWatch alive(&m_window);
    m_window.MessageBox(m_complaint, kCaption, MB_ICONEXCLAMATION);
    if (alive)
    {
        CWnd& control = *m_window.GetDlgItem(m_failedId);
        control.SendMessage(EM_SETSEL, 0, -1);
        control.SetFocus();
    }
    return false;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (!control.GetSafeHwnd() && !control.SubclassDlgItem(static_cast<UINT>(id), &dx->GetWindow()))
        throw CException(E_FAIL, "a dialog lacks one of its controls");
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd& control = dx->PrepareCtrl(id);
    if (dx->IsSaving() && !dx->HasFailed())
        value = control.GetWindowText();
    else if (!dx->IsSaving() && control.GetWindowText() != value) // an unchanged text keeps its caret
        control.SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    ExchangeNumber(dx, id, value, FormatText("%d", value), ParseInt, "请输入一个整数。");
}

void DDX_Text(CDataExchange* dx, int id, float& value)
{
    ExchangeNumber(dx, id, value, FormatText("%.*g", FLT_DIG, value), ParseFloat, "请输入一个数字。");
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    ExchangeNumber(dx, id, value, FormatText("%.*g", DBL_DIG, value), ParseDouble, "请输入一个数字。");
}

void DDX_Check(CDataExchange* dx, int id, bool& value)
{
    if (!dx->IsSaving())
        dx->GetWindow().CheckDlgButton(id, value);
    else if (!dx->HasFailed())
        value = dx->GetWindow().IsDlgButtonChecked(id);
}

void DDX_Radio(CDataExchange* dx, int firstId, int& value)
{
    if (dx->HasFailed())
        return;
    if (dx->IsSaving())
        value = -1;
    int index = 0;
    for (const HWND button : RadioGroup(dx->PrepareCtrl(firstId)))
    {
        if (!dx->IsSaving())
            SendMessageA(button, BM_SETCHECK, index == value, 0);
        else if (SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
            value = index;
        ++index;
    }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxBytes)
{
    if (!dx->IsSaving())
        dx->GetLastCtrl().SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxBytes));
    else if (value.GetLength() > maxBytes)
        dx->Fail(FormatText("请不要输入超过 %d 个字符(一个汉字算两个)。", maxBytes));
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum)
{
    if (dx->IsSaving() && (value < minimum || value > maximum))
        dx->Fail(FormatText("请输入一个 %d 至 %d 之间的整数。", minimum, maximum));
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum)
{
    if (dx->IsSaving() && (value < minimum || value > maximum))
        dx->Fail(FormatText("请输入一个 %g 至 %g 之间的数字。", minimum, maximum));
}
