/*
 * Turns a recorded package into readable text, working down from package to effects, then to their
 * components and meters. The small helpers return text for one property, field or procedure, and
 * the write functions append whole sections to the shared stream. The output depends on recorded
 * values and their order, not on memory addresses, which lets two dumps be compared as text.
 */
#include "KRVHostDescriptionText.h"

#include <cstdio>
#include <sstream>

namespace {

const char* propertyName(int32_t id) {
  switch (id) {
    case AAX_eProperty_ManufacturerID:
      return "ManufacturerID";
    case AAX_eProperty_ProductID:
      return "ProductID";
    case AAX_eProperty_PlugInID_Native:
      return "PlugInID_Native";
    case AAX_eProperty_PlugInID_AudioSuite:
      return "PlugInID_AudioSuite";
    case AAX_eProperty_InputStemFormat:
      return "InputStemFormat";
    case AAX_eProperty_OutputStemFormat:
      return "OutputStemFormat";
    case AAX_eProperty_CanBypass:
      return "CanBypass";
    case AAX_eProperty_Meter_Type:
      return "Meter_Type";
    case AAX_eProperty_Meter_Orientation:
      return "Meter_Orientation";
    case AAX_eProperty_Meter_Ballistics:
      return "Meter_Ballistics";
    default:
      // Shared by unlisted properties; propertyText() also prints the number, which tells them
      // apart.
      return "property";
  }
}

// An inclusive range test on property numbers, so whatever is numbered between the two bounds is
// also shown as four characters.
bool isIdentifier(int32_t id) { return id >= AAX_eProperty_ManufacturerID && id <= AAX_eProperty_PlugInID_AudioSuite; }

std::string propertyText(const KRVHostProperty& p) {
  char text[96];
  // Identifiers read best as characters, other values as hexadecimal: a value of 10 prints as 0xA.
  // snprintf keeps the text within the buffer.
  if (isIdentifier(p.property))
    std::snprintf(text, sizeof text, "%s (%d) = '%s'", propertyName(p.property), int(p.property),
                  krvHostFourCC(p.value).c_str());
  else
    std::snprintf(text, sizeof text, "%s (%d) = 0x%X", propertyName(p.property), int(p.property), unsigned(p.value));
  return text;
}

std::string fieldText(const KRVHostField& f) {
  std::ostringstream out;
  switch (f.kind) {
    case KRVHostFieldKind::AudioIn:
      out << "audio in";
      break;
    case KRVHostFieldKind::AudioOut:
      out << "audio out";
      break;
    case KRVHostFieldKind::BufferLength:
      out << "buffer length";
      break;
    case KRVHostFieldKind::SampleRate:
      out << "sample rate";
      break;
    case KRVHostFieldKind::Meters:
      out << "meters, " << f.meterIds.size() << " taps";
      break;
    case KRVHostFieldKind::MIDINode:
      // std::hex stays in force on a stream, so the mask comes last, after the decimal node type.
      // The stream is local, so the setting does not leak into the caller's output.
      out << "MIDI node type " << f.option << " \"" << f.name << "\" mask 0x" << std::hex << std::uppercase
          << f.channelMask;
      break;
    case KRVHostFieldKind::DataInPort:
      out << "data port, " << f.size << " bytes, type " << f.option;
      break;
    case KRVHostFieldKind::PrivateData:
      out << "private data, " << f.size << " bytes, options " << f.option;
      break;
  }
  return out.str();
}

const char* procName(AAX_CProcPtrID id) {
  switch (id) {
    case kAAX_ProcPtrID_Create_EffectParameters:
      return "parameters factory";
    case kAAX_ProcPtrID_Create_EffectGUI:
      return "GUI factory";
    case kAAX_ProcPtrID_Create_EffectDirectData:
      return "direct-data factory";
    default:
      return "procedure";
  }
}

void writeComponent(std::ostream& out, const KRVHostComponent& c, size_t number) {
  out << "  component " << number << ":\n";
  const int32_t size = c.contextSize();
  for (int32_t i = 0; i < size; ++i) {
    const KRVHostField* f = c.field(i);
    out << "    field " << i << ": " << (f ? fieldText(*f) : std::string("(not declared)")) << "\n";
  }
  for (const KRVHostProperty& p : c.properties) out << "    property " << propertyText(p) << "\n";
  out << "    render procedure: " << (c.hasProcessProc ? "native" : "none") << "\n";
}

void writeMeters(std::ostream& out, const KRVHostEffect& e) {
  out << "  meters: " << e.meters.size() << "\n";
  for (size_t k = 0; k < e.meters.size(); ++k) {
    const KRVHostMeterDescription& m = e.meters[k];
    // The tap number is the position in the effect's meter list, that is, the order of the
    // AddMeterDescription calls, and not an index into a component's meterIds.
    out << "    tap " << k << " '" << krvHostFourCC(m.id) << "' \"" << m.name << "\"";
    // Values here are plain decimal, without the property number or the four-character form used
    // by propertyText().
    for (const KRVHostProperty& p : m.properties) out << ", " << propertyName(p.property) << " " << p.value;
    out << "\n";
  }
}

void writeEffect(std::ostream& out, const KRVHostEffect& e) {
  out << "effect \"" << e.effectId << "\": name \"" << e.name << "\"";
  for (uint32_t category : e.categories) out << ", category " << category;
  out << "\n";
  // procs is a std::map, so the lines come out sorted by identifier whatever the order of
  // registration. The procedure's address is not printed because it can differ from run to run.
  for (const auto& [id, proc] : e.procs) out << "  proc " << id << ": " << procName(id) << "\n";
  for (const auto& [type, info] : e.resources) out << "  resource type " << type << ": \"" << info << "\"\n";
  // Components are numbered from 0 in the order they were added.
  for (size_t i = 0; i < e.components.size(); ++i) writeComponent(out, e.components[i], i);
  writeMeters(out, e);
}

}  // namespace

std::string krvHostDescriptionText(const KRVHostPackage& package) {
  std::ostringstream out;
  out << "manufacturer \"" << package.manufacturer << "\"\n";
  for (const std::string& name : package.packageNames) out << "package name \"" << name << "\"\n";
  out << "package version " << package.packageVersion << "\n";
  for (const KRVHostEffect& e : package.effects) writeEffect(out, e);
  return out.str();
}
