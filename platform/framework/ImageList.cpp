#include "framework/ImageList.h"

CImageList::~CImageList()
{
    if (m_handle)
        ImageList_Destroy(m_handle);
}

bool CImageList::Create(int width, int height, UINT flags)
{
    if (const HIMAGELIST previous = std::exchange(m_handle, ImageList_Create(width, height, flags, 1, 1)))
        ImageList_Destroy(previous);
    return m_handle != nullptr;
}

int CImageList::AddIcon(UINT iconId)
{
    int width = 0;
    int height = 0;
    if (!ImageList_GetIconSize(m_handle, &width, &height))
        return -1;
    const auto icon =
        static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(iconId), IMAGE_ICON, width, height, 0));
    if (!icon)
        return -1;
    const int index = ImageList_ReplaceIcon(m_handle, -1, icon);
    DestroyIcon(icon);
    return index;
}

void CImageList::UseForRowsOf(CListCtrl& list) const
{
    // Without this style the control would destroy the images together with itself.
    list.ModifyStyle(0, LVS_SHAREIMAGELISTS);
    list.SendPointer(LVM_SETIMAGELIST, LVSIL_SMALL, m_handle);
}
