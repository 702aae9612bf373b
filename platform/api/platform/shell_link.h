// Shell links: files on the desktop and in the menu that start a program.
#pragma once

#include "platform/com.h"

using CLSID = GUID;
using REFCLSID = const CLSID&;
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);

inline constexpr CLSID CLSID_ShellLink = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IShellLinkW = {0x000214F9, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IShellLinkW : IUnknown {
    virtual HRESULT SetPath(LPCWSTR file) = 0;
    // The arguments as one command line, split into the program's argv as the C runtime splits a command line.
    virtual HRESULT SetArguments(LPCWSTR arguments) = 0;
    virtual HRESULT SetShowCmd(int showCmd) = 0;

protected:
    ~IShellLinkW() = default;
};

struct IPersistFile : IUnknown {
    // Writes the object to the file, whole or not at all; remember is kept for the interface's sake.
    virtual HRESULT Save(LPCOLESTR fileName, BOOL remember) = 0;

protected:
    ~IPersistFile() = default;
};

HRESULT CoInitialize(void* reserved);
void CoUninitialize();
// Makes an object of a class the platform provides: here only CLSID_ShellLink.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
