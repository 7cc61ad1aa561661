// Our stand-in for the basic types of the host's plug-in SDK.
#pragma once

#include <cstdint>

// Zero is success and the error codes below are negative; callers compare with AAX_SUCCESS.
typedef int32_t AAX_Result;
typedef uint32_t AAX_CTypeID;
typedef float AAX_CSampleRate;
typedef int32_t AAX_CFieldIndex;
// A plain C string pointer: comparing two of these with == compares addresses, not the
// identifiers' text.
typedef const char* AAX_CParamID;
typedef int32_t AAX_CProcPtrID;
typedef uint32_t AAX_CPropertyValue;

enum AAX_EError : AAX_Result {
  AAX_SUCCESS = 0,
  AAX_ERROR_INVALID_PARAMETER_ID = -20001,
  AAX_ERROR_NULL_OBJECT = -20004,
  AAX_ERROR_INVALID_CHUNK_INDEX = -20006,
  AAX_ERROR_INVALID_CHUNK_ID = -20007,
  AAX_ERROR_INCORRECT_CHUNK_SIZE = -20008,
  AAX_ERROR_NOT_INITIALIZED = -20011,
  AAX_ERROR_PORT_ID_OUT_OF_RANGE = -20016,
  AAX_ERROR_INVALID_FIELD_INDEX = -20020,
  AAX_ERROR_UNIMPLEMENTED = -20031,
  AAX_ERROR_UNKNOWN_EXCEPTION = -20042,
};

// Four-character identifiers as the host compares them ("mtrI" -> 0x6D747249).
constexpr AAX_CTypeID AAX_FourCC(const char (&s)[5]) {
  // The first character lands in the highest byte. Each goes through uint8_t first, because a
  // plain char may be signed and a value above 127 would otherwise spread its sign over the higher
  // bytes. The array type takes exactly four characters plus the terminator, so a literal of
  // another length does not compile.
  return (AAX_CTypeID(uint8_t(s[0])) << 24) | (AAX_CTypeID(uint8_t(s[1])) << 16) | (AAX_CTypeID(uint8_t(s[2])) << 8) |
         AAX_CTypeID(uint8_t(s[3]));
}

// The numbers are written out, with gaps, so adding or reordering entries does not shift the
// others.
enum AAX_EProperty : int32_t {
  AAX_eProperty_ManufacturerID = 11,
  AAX_eProperty_ProductID = 12,
  AAX_eProperty_PlugInID_Native = 13,
  AAX_eProperty_PlugInID_AudioSuite = 14,
  AAX_eProperty_InputStemFormat = 51,
  AAX_eProperty_OutputStemFormat = 52,
  AAX_eProperty_CanBypass = 60,
  AAX_eProperty_Meter_Type = 200,
  AAX_eProperty_Meter_Orientation = 201,
  AAX_eProperty_Meter_Ballistics = 202,
};

enum AAX_EStemFormat : uint32_t {
  AAX_eStemFormat_Mono = 1,
  AAX_eStemFormat_Stereo = 0x10002,
};

enum AAX_EMeterType : uint32_t {
  AAX_eMeterType_Input = 0,
  AAX_eMeterType_Output = 1,
  AAX_eMeterType_CLGain = 2,
  AAX_eMeterType_Other = 5,
};

enum AAX_EMeterOrientation : uint32_t { AAX_eMeterOrientation_Default = 0 };
enum AAX_EMeterBallisticType : uint32_t { AAX_eMeterBallisticType_NoDecay = 1 };

enum AAX_EPlugInCategory : uint32_t { AAX_ePlugInCategory_Dynamics = 2 };

enum AAX_EProcPtrID : AAX_CProcPtrID {
  kAAX_ProcPtrID_Create_EffectParameters = 0,
  kAAX_ProcPtrID_Create_EffectGUI = 1,
  kAAX_ProcPtrID_Create_EffectDirectData = 5,
};

enum AAX_EResourceType : uint32_t { AAX_eResourceType_PageTable = 1 };

enum AAX_EDataInPortType : uint32_t { AAX_eDataInPortType_Unbuffered = 1 };

enum AAX_EMIDINodeType : uint32_t {
  AAX_eMIDINodeType_LocalInput = 0,
  AAX_eMIDINodeType_Transport = 3,
};

// Says what caused a parameter update; it travels with UpdateParameterNormalizedValue, whose base
// implementation does not look at it.
enum AAX_EUpdateSource : int32_t {
  AAX_eUpdateSource_Unspecified = 0,
  AAX_eUpdateSource_Parameter = 1,
  AAX_eUpdateSource_Chunk = 2,
  AAX_eUpdateSource_Delay = 3,
};

enum AAX_EParameterType : int32_t {
  AAX_eParameterType_Discrete = 0,
  AAX_eParameterType_Continuous = 1,
};

// The type decides what the container's untyped native pointer refers to, so check it before
// casting that pointer. NULL is also the answer of AAX_CEffectGUI while it has no container.
enum AAX_EViewContainer_Type : int32_t {
  AAX_eViewContainer_Type_NULL = 0,
  AAX_eViewContainer_Type_NSView = 1,
  AAX_eViewContainer_Type_HWND = 3,
  // Linux: the native pointer is an X11 window id.
  AAX_eViewContainer_Type_X11Window = 4,
  // A view without a screen: the native pointer is an AAX_SHeadlessView.
  AAX_eViewContainer_Type_Headless = 5,
};

// Each modifier is a bit of its own, so they combine with | and are tested with &: Control and
// Option together give 6.
enum AAX_EModifiers : uint32_t {
  AAX_eModifiers_None = 0,
  AAX_eModifiers_Control = 2,
  AAX_eModifiers_Option = 4,
  AAX_eModifiers_Command = 8,
  AAX_eModifiers_SecondaryButton = 16,
};

// The vertical part comes first, so a brace initialiser reads height, then width: {300, 500} is
// 500 wide and 300 high.
struct AAX_Point {
  float vert;
  float horz;
};

// The controls chunk every parameters object keeps (all published values).
constexpr AAX_CTypeID AAX_ControlsChunkID = AAX_FourCC("elck");

// Native render procedure: an array of instance contexts [begin, end).
typedef void (*AAX_CProcessProc)(void* const* begin, const void* end);
