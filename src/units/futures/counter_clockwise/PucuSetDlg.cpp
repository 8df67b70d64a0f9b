/*
 * Edits a copy of the curve's settings, which DoDataExchange moves between m_settings and the
 * three fields in either direction.
 */
#include "counter_clockwise/PucuSetDlg.h"

#include "charts_ids.h"

namespace
{
constexpr int kMaxLength = 100;
constexpr double kMaxRatio = 10;
} // namespace

CPucuSetDlg::CPucuSetDlg(const PucuSettings& settings, const CWnd* parent)
    : CDialog(IDD_PUCU_SETTING, parent), m_settings(settings)
{
}

const MessageMap& CPucuSetDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Command<&CPucuSetDlg::OnRestoreDefaults>(IDC_PUCU_DEFAULTS),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void CPucuSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_PUCU_LENGTH, m_settings.length);
    // At least 1, because the curve divides by the length to form an average.
    DDV_MinMaxInt(dx, m_settings.length, 1, kMaxLength);
    DDX_Text(dx, IDC_PUCU_PRICE_RATIO, m_settings.priceRatio);
    DDV_MinMaxDouble(dx, m_settings.priceRatio, 0, kMaxRatio);
    DDX_Text(dx, IDC_PUCU_VOLUME_RATIO, m_settings.volumeRatio);
    DDV_MinMaxDouble(dx, m_settings.volumeRatio, 0, kMaxRatio);
}

void CPucuSetDlg::OnRestoreDefaults()
{
    // Only the copy and the fields change here; the caller sees the defaults through GetSettings.
    m_settings = {};
    UpdateData(false);
}
