#include "platform/DataExchange.h"

#include <QLineEdit>

#include "platform/Dialog.h"
#include "platform/Text.h"

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    auto* pEdit = dynamic_cast<QLineEdit*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
    if (!pEdit)
        return;
    if (pDX->m_bSaveAndValidate)
        value = AfxFromQString(pEdit->text());
    else if (!AfxIsSameText(pEdit->text(), value))
        pEdit->setText(AfxToQString(value));
}
