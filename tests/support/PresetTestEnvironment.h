// Fixture for preset-library tests: a private registry root and user profile
// in a temporary folder (settings re-read from it), a test clock, and captured
// debug, error and message box output; yes/no questions are recorded and
// answered by answerYes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KRVDebugOutput.h"
#include "KRVEditionConfig.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVMessageBox.h"
#include "KRVTickCounter.h"

class PresetTestEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-presets-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base = pattern;
    std::filesystem::create_directories(base / "profile" / "Documents");
    ::setenv("KRV_REGISTRY_ROOT", (base / "registry").c_str(), 1);
    ::setenv("USERPROFILE", (base / "profile").c_str(), 1);
    // What the library read at load came from the user's own store.
    krvReadGlobalSettingDefaults();
    krvSetTickSource([this] { return clock; });
    krvSetDebugOutputSink([this](const char* text) { debugText += text; });
    krvSetErrorOutputSink([this](const char* text) { errorText += text; });
    krvSetMessageBoxSink([this](const char* text, const char* title) { messages.push_back({text, title}); });
    krvSetQuestionSink([this](const char* text, const char* title) {
      questions.push_back({text, title});
      return answerYes;
    });
  }

  void TearDown() override {
    krvSetTickSource(nullptr);
    krvSetDebugOutputSink(nullptr);
    krvSetErrorOutputSink(nullptr);
    krvSetMessageBoxSink(nullptr);
    krvSetQuestionSink(nullptr);
    std::error_code ignored;
    std::filesystem::permissions(base, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(base, ignored);
  }

  std::filesystem::path presetRoot() const {
    return base / "profile" / "Documents" / "Halcyra" / "User Presets" / KRV_EDITION_DELIVERABLE_NAME;
  }

  static void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  struct Message {
    std::string text, title;
  };

  std::filesystem::path base;
  uint32_t clock = 1000;
  std::string debugText, errorText;
  std::vector<Message> messages;
  std::vector<Message> questions;  // yes/no boxes, answered by answerYes
  bool answerYes = false;
};
