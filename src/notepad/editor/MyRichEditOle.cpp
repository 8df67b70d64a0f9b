/*
 * Lets the rich text control hold embedded objects by answering its requests for storage and
 * policy. SetOleCallback creates the callback, hands it to the control and drops its own
 * reference, so from then on the control decides how long it lives. GetNewStorage opens a
 * temporary compound file at the first request and gives each object a storage of its own inside
 * it. The other callbacks permit what the control asks or leave the matter to its default.
 */
#include "editor/MyRichEdit.h"

#include <ole2.h>
#include <richole.h>

#include <cwchar>

namespace
{
constexpr DWORD kStorageMode = STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE;

template <class Pointer>
void ClearOutput(Pointer* output)
{
    if (output)
        *output = nullptr;
}
} // namespace

/// Lets the control hold embedded objects, by giving each a storage in one temporary compound file.
class CMyRichEdit::IExRichEditOleCallback final : public IRichEditOleCallback
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (id != IID_IUnknown && id != IID_IRichEditOleCallback)
            return E_NOINTERFACE;
        *object = static_cast<IRichEditOleCallback*>(this);
        // The caller receives a reference of its own and has to release it.
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHODIMP GetNewStorage(IStorage** storage) override
    {
        if (!storage)
            return E_POINTER;
        *storage = nullptr;
        if (!m_root)
        {
            // Without a name the system chooses a temporary file, and STGM_DELETEONRELEASE removes
            // it when the root is released. After a failure `m_root` stays null, so the next
            // object tries again.
            const HRESULT result = StgCreateDocfile(nullptr, kStorageMode | STGM_DELETEONRELEASE, 0, &m_root);
            if (FAILED(result))
                return result;
        }
        wchar_t name[CWCSTORAGENAME];
        // The count rises before use and even when the creation fails, so no name comes twice
        // under this root: REOLEStorage1, REOLEStorage2 and so on.
        std::swprintf(name, std::size(name), L"REOLEStorage%d", ++m_storageCount);
        return m_root->CreateStorage(name, kStorageMode, 0, 0, storage);
    }

    STDMETHODIMP GetInPlaceContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                   OLEINPLACEFRAMEINFO*) override
    {
        // Outputs are nulled even on failure, so the caller finds no stray pointer in them.
        ClearOutput(frame);
        ClearOutput(document);
        return E_NOTIMPL;
    }

    STDMETHODIMP ShowContainerUI(BOOL) override { return S_OK; }
    STDMETHODIMP QueryInsertObject(CLSID*, IStorage*, LONG) override { return S_OK; }
    STDMETHODIMP DeleteObject(IOleObject*) override { return S_OK; }
    // S_OK accepts whatever is pasted or dropped, in the format that the control prefers.
    STDMETHODIMP QueryAcceptData(IDataObject*, CLIPFORMAT*, DWORD, BOOL, HGLOBAL) override { return S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return S_OK; }

    /// The effect comes in as the one that the control proposes, and stays.
    STDMETHODIMP GetDragDropEffect(BOOL, DWORD, DWORD*) override { return S_OK; }

    // The next two leave the matter to the control.

    STDMETHODIMP GetClipboardData(CHARRANGE*, DWORD, IDataObject** data) override
    {
        ClearOutput(data);
        return E_NOTIMPL;
    }

    STDMETHODIMP GetContextMenu(WORD, IOleObject*, CHARRANGE*, HMENU* menu) override
    {
        ClearOutput(menu);
        return E_NOTIMPL;
    }

private:
    // Private, so that the object can end only through Release.
    ~IExRichEditOleCallback()
    {
        // During unloading the root is deliberately left unreleased.
        if (m_root && !framework::IsUnloading())
            m_root->Release();
    }

    int m_storageCount = 0;
    IStorage* m_root = nullptr; ///< created for the first object
    // Starts at 1 for the creator, whose share SetOleCallback gives back.
    ULONG m_references = 1;
};

bool CMyRichEdit::SetOleCallback()
{
    IRichEditOleCallback* const callback = new IExRichEditOleCallback;
    const bool taken = SendPointer(EM_SETOLECALLBACK, 0, callback);
    // If the control has taken the callback, its own reference keeps it alive. If not, this was
    // the last one and the object is deleted.
    callback->Release();
    return taken;
}
