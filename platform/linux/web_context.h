// The one web context every browser view shares, with its persistent store.
#pragma once

#include <webkit2/webkit2.h>

// The shared context, made on first use; returns a new reference.
WebKitWebContext* SharedWebContext();
