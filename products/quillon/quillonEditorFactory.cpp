// The plain panel comes with its own change; until then the edition opens no editor.
#include "KRVBaseEditor.h"

KRVBaseEditor* createProductEditor(KRVMasterGraphicalEngine*) { return nullptr; }
