// The plain edition's product editor, for the editor wrapper.
#include "KRVBaseEditor.h"
#include "quillonEditor.h"

KRVBaseEditor* createProductEditor(KRVMasterGraphicalEngine* engine) { return new quillonEditor(engine); }
