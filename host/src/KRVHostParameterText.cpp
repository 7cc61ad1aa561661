/*
 * Builds the plain-text listings of parameters, current settings, presets and the whole plug-in as
 * strings for the caller to print. The parameter table shows the texts at 0, at the default and at
 * 1, whereas the settings list reads the instance's present values. Both share the slot and name
 * column helpers, so their rows line up. The full description joins the table and the preset list
 * under a heading.
 */
#include "KRVHostParameterText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "KRVHostDescriptionText.h"
#include "KRVHostParameters.h"
#include "KRVHostSession.h"

namespace {

constexpr size_t kLineWidth = 110;

// Four significant digits without trailing zeros: 0.33333 prints as 0.3333 and 1.0 as 1.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Text already as wide as the column comes back whole, never cut.
std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Right-aligned in six characters: slot 12 gets four spaces in front. The size test keeps the
// unsigned subtraction from wrapping for longer numbers.
std::string slotColumn(const KRVHostParameter& p) {
  const std::string slot = p.isBypass() ? "-" : std::to_string(p.slot);
  return std::string(slot.size() < 6 ? 6 - slot.size() : 0, ' ') + slot;
}

size_t nameWidth(const std::vector<KRVHostParameter>& list) {
  // Starts at the length of the heading "name", so an empty list or very short names still leave
  // room for it.
  size_t width = 4;
  for (const KRVHostParameter& p : list) width = std::max(width, p.name.size());
  return width;
}

// "steps: 0 "Off", 0.5 "Clear", 1 "Valve"", wrapped under itself.
void writeSteps(std::ostream& out, const std::vector<KRVHostStep>& steps) {
  const std::string indent(8, ' ');
  std::string line = indent + "steps:";
  for (size_t s = 0; s < steps.size(); ++s) {
    // Appended, not concatenated: GCC 12's Release inlining warns wrongly (-Wrestrict) on " " + string.
    std::string entry = " ";
    entry += number(steps[s].value);
    entry += " ";
    entry += quoted(steps[s].text);
    if (s + 1 < steps.size()) entry += ",";
    // The comma is already part of the entry and counts towards the width. An entry is never
    // split: one too long for any line stands alone and overruns the limit.
    if (line.size() + entry.size() > kLineWidth) {
      out << line << "\n";
      // Six more spaces stand in for "steps:", so continued entries start in the same column as
      // those on the first line.
      line = indent + "      ";
    }
    line += entry;
  }
  out << line << "\n";
}

const char* typeName(AAX_EParameterType type) {
  return type == AAX_eParameterType_Discrete ? "discrete" : "continuous";
}

}  // namespace

std::string krvHostParametersText(const KRVHostInstance& instance, bool verbose) {
  const std::vector<KRVHostParameter> list = krvHostParameters(instance);
  // The three texts of each row first, so that their columns line up.
  std::vector<std::array<std::string, 3>> texts;
  // The starting widths are the lengths of the headings "at 0", "default" and "at 1"; the loop
  // only widens them.
  std::array<size_t, 3> widths = {4, 7, 4};
  for (const KRVHostParameter& p : list) {
    texts.push_back({quoted(krvHostValueText(instance, p, 0.0)),
                     number(p.defaultValue) + " " + quoted(krvHostValueText(instance, p, p.defaultValue)),
                     quoted(krvHostValueText(instance, p, 1.0))});
    for (size_t k = 0; k < 3; ++k) widths[k] = std::max(widths[k], texts.back()[k].size());
  }
  const size_t width = nameWidth(list);
  std::ostringstream out;
  out << "Parameters: --param TARGET=VALUE takes the slot or the name as TARGET and a normalised VALUE from 0 to 1.\n";
  out << "  slot  " << padded("name", width) << "  " << padded("at 0", widths[0]) << "  "
      << padded("default", widths[1]) << "  at 1\n";
  for (size_t i = 0; i < list.size(); ++i) {
    const KRVHostParameter& p = list[i];
    // An empty list here means either the bypass or a parameter for which krvHostSteps gave
    // nothing; the tests below tell the two apart.
    const std::vector<KRVHostStep> steps = p.isBypass() ? std::vector<KRVHostStep>() : krvHostSteps(instance, p);
    std::string row = slotColumn(p) + "  " + padded(p.name, width) + "  " + padded(texts[i][0], widths[0]) + "  " +
                      padded(texts[i][1], widths[1]) + "  " + texts[i][2];
    // A parameter with steps but no list of them gets just the count. The last column is padded
    // only here, so other rows carry no trailing spaces; its width is the maximum over all rows,
    // so the subtraction cannot go below zero.
    if (steps.empty() && p.steps > 0 && !p.isBypass())
      row += padded("", widths[2] - texts[i][2].size()) + "  " + std::to_string(p.steps) + " steps";
    out << row << "\n";
    if (p.isBypass()) out << "        the host's master bypass, no slot: on passes the input through\n";
    if (!steps.empty()) writeSteps(out, steps);
    if (verbose)
      out << "        identifier " << quoted(p.id) << ", name " << quoted(p.publishedName) << ", " << typeName(p.type)
          << ", " << p.steps << " steps\n";
  }
  return out.str();
}

std::string krvHostSettingsText(const KRVHostInstance& instance, bool withBypass) {
  const std::vector<KRVHostParameter> list = krvHostParameters(instance);
  // Measured over the whole list, bypass included, so the columns stay put whether or not
  // withBypass is set.
  const size_t width = nameWidth(list);
  std::ostringstream out;
  for (const KRVHostParameter& p : list) {
    if (p.isBypass() && !withBypass) continue;
    char value[32];
    std::snprintf(value, sizeof value, "%.6f", instance.value(p.id));
    out << slotColumn(p) << "  " << padded(p.name, width) << "  " << value << "  "
        << quoted(krvHostValueText(instance, p, instance.value(p.id))) << "\n";
  }
  return out.str();
}

std::string krvHostPresetsText(KRVHostSession& session) {
  std::ostringstream out;
  out << "Factory presets: --preset NUMBER or --preset NAME\n";
  // Numbers count from 0 and the loop ends at the first one selectPreset refuses. Each name is
  // read through the session after selecting that preset, so this listing needs a session it may
  // change.
  for (int32_t k = 0; session.selectPreset(k, nullptr); ++k) {
    char line[16];
    // Six digits and two spaces match the slot column of the parameter table. The buffer also
    // holds the longest 32-bit number, 11 characters with its sign, plus the spaces and the
    // terminator.
    std::snprintf(line, sizeof line, "%6d  ", int(k));
    out << line << session.presetName() << "\n";
  }
  return out.str();
}

std::string krvHostDescribeText(KRVHostSession& session, bool verbose) {
  const KRVHostPackage& package = session.plugin().package();
  std::ostringstream out;
  const KRVHostEffect* effect = session.plugin().effect();
  // A null effect only changes the heading; the listings below are still taken from the session.
  out << (effect ? effect->name : std::string("(no effect)")) << " by " << package.manufacturer << ", package version "
      << package.packageVersion << "\n\n";
  out << krvHostParametersText(session.instance(), verbose) << "\n" << krvHostPresetsText(session);
  if (verbose) out << "\nDescription as the library registered it:\n" << krvHostDescriptionText(package);
  return out.str();
}
