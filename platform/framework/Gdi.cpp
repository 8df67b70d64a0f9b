#include "framework/Gdi.h"

#include "framework/Module.h"

bool CBitmap::LoadBitmap(UINT id)
{
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

CSize CBitmap::GetSize() const
{
    BITMAP description{};
    ::GetObjectA(GetSafeHandle(), sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}
