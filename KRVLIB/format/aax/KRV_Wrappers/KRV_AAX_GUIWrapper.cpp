/*
 * Owns the editor wrapper and ties its life to the host's GUI calls. Opening a view links the
 * wrapper to the instance's controller wrapper, opens it in the native container and then fills in
 * cached values. Closing the view keeps the wrapper for the next opening; the destructor unlinks
 * and deletes it. In between, host parameter changes and meter readings are pushed into the
 * editor, and the timer runs the toolkit's loop.
 */
#include "KRV_AAX_GUIWrapper.h"

#include "AAX_HeadlessView.h"
#include "IdleUpdate_KRV_Handler.h"
#include "KRVParameterTables.h"
#include "KRV_AAX_ControllerWrapper.h"
#include "KRV_AAX_Describe.h"
#include "KRV_AAX_EditorWrapper.h"
#include "KRV_AAX_ParametersWrapper.h"

namespace {
// The custom meters follow the input, output and gain-reduction taps.
constexpr int32_t kFirstCustomTap = 3;
}  // namespace

AAX_IEffectGUI* KRV_AAX_GUI_WRAPPER::create() { return new KRV_AAX_GUI_WRAPPER(); }

KRV_AAX_GUI_WRAPPER::KRV_AAX_GUI_WRAPPER() {
  fillMeterParameterList(meterList);
  editorWrapper = new KRV_AAX_EditorWrapper();
}

KRV_AAX_GUI_WRAPPER::~KRV_AAX_GUI_WRAPPER() {
  if (!editorWrapper) return;
  // Neither side may reach the other while the wrapper closes and goes.
  if (KRV_AAX_ControllerWrapper* w = editorWrapper->controllerWrapper) w->clearEditor(editorWrapper);
  editorWrapper->controllerWrapper = nullptr;
  editorWrapper->guiObject = nullptr;
  delete editorWrapper;
  editorWrapper = nullptr;
}

bool KRV_AAX_GUI_WRAPPER::platformTypeOf(int32_t kind, krvtk::PlatformType* type) {
  // HWND and NSView are the native windows of the other platforms; this
  // build has no window of theirs to open a view in.
  switch (kind) {
    case AAX_eViewContainer_Type_X11Window:
      *type = krvtk::PlatformType::kX11Window;
      return true;
    case AAX_eViewContainer_Type_Headless:
      *type = krvtk::PlatformType::kHeadless;
      return true;
    default:
      return false;
  }
}

KRV_AAX_ControllerWrapper* KRV_AAX_GUI_WRAPPER::controllerWrapperOfInstance() const {
  // Null when there is no parameters object or it is of another class; CreateViewContainer then
  // opens the editor without an instance behind it.
  auto* parameters = dynamic_cast<KRV_AAX_PARAMETERS_WRAPPER*>(GetEffectParameters());
  return parameters ? &parameters->controller : nullptr;
}

void KRV_AAX_GUI_WRAPPER::CreateViewContainer() {
  krvtk::PlatformType type = krvtk::PlatformType::kHeadless;
  // An unsupported container returns before any link changes, so no editor is opened.
  if (!platformTypeOf(GetViewContainerType(), &type)) return;
  nativeView = GetViewContainerPtr();
  KRV_AAX_ControllerWrapper* w = controllerWrapperOfInstance();
  if (!editorWrapper) editorWrapper = new KRV_AAX_EditorWrapper();
  // The links are set before open(), so whatever it builds can already reach the instance and the
  // host.
  editorWrapper->controllerWrapper = w;
  editorWrapper->setParametersController(w ? w->getParametersController() : nullptr);
  editorWrapper->setPresetState(w ? w->getPresetState() : nullptr);
  if (w) w->setEditor(editorWrapper);
  editorWrapper->guiObject = this;
  editorWrapper->open(nativeView, type);
  // Pushed after open(), and only while the controller wrapper still holds an editor.
  if (w && w->editor) pushCachedValues(*w);
}

// The queued and GUI-only values; the host parameters follow through ParameterUpdated.
void KRV_AAX_GUI_WRAPPER::pushCachedValues(KRV_AAX_ControllerWrapper& w) {
  // Starts behind the host slots; -1.0 marks a slot without a cached value.
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i)
    if (w.values[i] != -1.0) editorWrapper->setParameterFromHost(i, w.values[i]);
}

void KRV_AAX_GUI_WRAPPER::DeleteViewContainer() {
  if (editorWrapper) editorWrapper->close();
}

AAX_Result KRV_AAX_GUI_WRAPPER::GetViewSize(AAX_Point* size) const {
  if (!size) return AAX_ERROR_NULL_OBJECT;
  size->horz = 1024;
  size->vert = 768;
  if (!editorWrapper) return AAX_SUCCESS;
  KRVRect& r = editorWrapper->lastHostRect;
  // lastHostRect starts with four equal edges, so its width is 0 and the view rectangle is taken
  // instead. The reference stores that rectangle for later calls, even though this method is
  // const. Written as !(x > 0), the test also catches NaN.
  if (!(r.right - r.left > 0) || !(r.bottom - r.top > 0)) r = editorWrapper->getViewRect();
  size->horz = float(r.right - r.left);
  size->vert = float(r.bottom - r.top);
  return AAX_SUCCESS;
}

AAX_Result KRV_AAX_GUI_WRAPPER::ParameterUpdated(AAX_CParamID id) {
  AAX_IEffectParameters* parameters = GetEffectParameters();
  if (!editorWrapper || !parameters) return AAX_SUCCESS;
  // Each slot's identifier starts with its index, so at most one matches.
  const int32_t index = KRV_AAX_PARAMETERS_WRAPPER::findParameterIndex(id);
  double value = 0.0;
  if (index >= 0 && parameters->GetParameterNormalizedValue(id, &value) == AAX_SUCCESS)
    editorWrapper->setParameterFromHost(index, value);
  return AAX_SUCCESS;
}

void KRV_AAX_GUI_WRAPPER::pushMeters() {
  AAX_IController* host = GetController();
  if (!host) return;
  for (int32_t k = 0; k < kKRVMeterListSize && meterList[k] != -1; ++k) {
    // Entry k of the list reads tap k + 3, so entry 0 reads tap 3. An answer of 0.6 reaches the
    // slot named by that entry as 0.5.
    float v = 0.0f;
    if (host->GetCurrentMeterValue(kKRVMeterIds[kFirstCustomTap + k], &v) != AAX_SUCCESS) continue;
    // 0.1 .. 1.1 is a meter the engine answered; 1.2345679 one it declined.
    if (v >= 0.1f && v <= 1.1f) editorWrapper->setParameterFromHost(meterList[k], double(v - 0.1f));
  }
}

AAX_Result KRV_AAX_GUI_WRAPPER::TimerWakeup() {
  if (!editorWrapper) return AAX_SUCCESS;
  pushMeters();
  // The container pointer is a headless view only for this container type; for an X11 window the
  // cast would be wrong.
  auto* headless = GetViewContainerType() == AAX_eViewContainer_Type_Headless
                       ? static_cast<AAX_SHeadlessView*>(GetViewContainerPtr())
                       : nullptr;
  // Input goes in before the loop and the picture comes out after it, so the picture can show what
  // the events changed.
  if (headless) editorWrapper->playHeadlessInput(*headless);
  Halcyra::pumpGuiLoop();
  if (headless && editorWrapper) editorWrapper->drawHeadlessPicture(*headless);
  return AAX_SUCCESS;
}
