// The plain panel in the echoing, scripted stand-in for the host.
#pragma once

#include <gtest/gtest.h>

#include "EchoingPanelHost.h"
#include "PanelTableText.h"
#include "quillonEditor.h"

using PlainPanelWrapper = ScriptedPanel<quillonEditor>;
