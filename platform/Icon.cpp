#include "platform/Icon.h"

#include <map>
#include <memory>

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/Resources.h"

namespace
{
std::map<UINT, std::unique_ptr<QIcon>>& IconCache()
{
    static std::map<UINT, std::unique_ptr<QIcon>> cache;
    return cache;
}

// Pixmaps must go before the application does.
void ClearIconCache()
{
    IconCache().clear();
}
} // namespace

HICON AfxLoadIcon(UINT nID)
{
    auto& cache = IconCache();
    if (auto it = cache.find(nID); it != cache.end())
        return it->second.get();
    const ICONRESOURCE* pResource = AfxFindIconResource(nID);
    if (!pResource)
        return nullptr;
    auto pIcon = std::make_unique<QIcon>();
    for (const char* const* pXpm : pResource->images)
        pIcon->addPixmap(QPixmap(pXpm));
    if (cache.empty())
        qAddPostRoutine(ClearIconCache);
    return cache.emplace(nID, std::move(pIcon)).first->second.get();
}

QPoint AfxCenterIcon(QSize areaSize, QSize iconSize)
{
    return { (areaSize.width() - iconSize.width() + 1) / 2, (areaSize.height() - iconSize.height() + 1) / 2 };
}
