#include "InstrumentManager.h"

#include "LocalExternMngDlg.h"
#include "LocalIndexMngDlg.h"
#include "LocalPtStkMngDlg.h"

void RunInstrumentManager(const CWnd* parent, ManagerPageKind firstPage)
{
    CLocalIndexMngDlg indexes;
    CLocalExternMngDlg externals;
    CLocalPtStkMngDlg delisted;

    CPropertySheet sheet("定制品种管理", parent);
    sheet.AddPage(indexes);
    sheet.AddPage(externals);
    sheet.AddPage(delisted);
    sheet.DoModal(static_cast<UINT>(firstPage));
}
