// The mastering edition's product editor, for the editor wrapper.
#include "KRVBaseEditor.h"
#include "QuillonHXEditor.h"

KRVBaseEditor* createProductEditor(KRVMasterGraphicalEngine* engine) { return new QuillonHXEditor(engine); }
