/*
 * Keeps the page in a list that GetWidget fills when empty, FindWidget searches by exact name and
 * DeletePages empties, so a GetWidget call after DeletePages makes a new page.
 */
#include "AlarmConfigUI/CAlarmConfigUI.h"

#include "AlarmConfigUI/CAlarmConfigWidget.h"

#include <new>

namespace AlarmConfigUI {

CAlarmConfigUI::CAlarmConfigUI(const KvPluginAPI::ResourceList* resources)
    : m_pResourceList(resources)
{
}

KvPluginAPI::IAbstractWidget* CAlarmConfigUI::GetWidget()
{
    if (m_listWidget.isEmpty())
        m_listWidget.append(new (std::nothrow) CAlarmConfigWidget(m_pResourceList, nullptr));
    return m_listWidget.first();
}

KvPluginAPI::IAbstractWidget* CAlarmConfigUI::FindWidget(const std::string& name)
{
    // The nothrow allocation in GetWidget can put a null in the list, hence the check.
    for (CAlarmConfigWidget* page : qAsConst(m_listWidget)) {
        if (page && page->GetName() == name)
            return page;
    }
    return nullptr;
}

void CAlarmConfigUI::DeletePages()
{
    qDeleteAll(m_listWidget);
    m_listWidget.clear();
}

} // namespace AlarmConfigUI
