// Builds the toolkit view for a control's view kind on its first addControl,
// binds control and view both ways and adds the view to the container.
#pragma once

class KRVBaseControl;

namespace Halcyra {

class CKRVViewContainerWrapper;

class CKRVViewFactory {
 public:
  // Kinds 0 and above 13 get no view; the control stays invisible.
  static void build(KRVBaseControl* control, CKRVViewContainerWrapper& into);
};

}  // namespace Halcyra
