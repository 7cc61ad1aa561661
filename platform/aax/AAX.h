// Our stand-in for the basic types of the host's plug-in SDK.
#pragma once

#include <cstdint>

typedef int32_t AAX_Result;
typedef uint32_t AAX_CTypeID;
typedef float AAX_CSampleRate;
typedef int32_t AAX_CFieldIndex;

enum AAX_EError : AAX_Result {
  AAX_SUCCESS = 0,
  AAX_ERROR_INVALID_PARAMETER_ID = -20001,
  AAX_ERROR_NULL_OBJECT = -20004,
  AAX_ERROR_INVALID_CHUNK_INDEX = -20006,
  AAX_ERROR_INVALID_CHUNK_ID = -20007,
  AAX_ERROR_INCORRECT_CHUNK_SIZE = -20008,
  AAX_ERROR_NOT_INITIALIZED = -20011,
  AAX_ERROR_PORT_ID_OUT_OF_RANGE = -20016,
  AAX_ERROR_UNKNOWN_EXCEPTION = -20042,
};

// Four-character identifiers as the host compares them ("mtrI" -> 0x6D747249).
constexpr AAX_CTypeID AAX_FourCC(const char (&s)[5]) {
  return (AAX_CTypeID(uint8_t(s[0])) << 24) | (AAX_CTypeID(uint8_t(s[1])) << 16) |
         (AAX_CTypeID(uint8_t(s[2])) << 8) | AAX_CTypeID(uint8_t(s[3]));
}
