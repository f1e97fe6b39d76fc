// The help viewer program: a contents list from which the player opens help
// topics and the glossary, or, started with a topic word, that one topic.
//
// Command line (the text after the program name): the program folder alone
// shows the contents; the folder, "|", a topic word and "|" shows the topic
// the word names and ends when its text is closed ("DB", "NT", "ADV"; any
// other word shows the contents). Without a command line the viewer refuses
// to run.
#pragma once

#include <string>
#include <vector>

#include "helpview/help_topics.h"
#include "platform/platform.h"
#include "platform/ui_handles.h"
#include "shell/forms/form_tables.h"

namespace tess::help {

// What a viewer keeps while it runs.
struct HelpViewerState : FormTables {
  HelpViewerState(platform::Platform& p, Viewer v) : plat(&p), viewer(v) {}

  platform::Platform* plat;
  Viewer viewer;
  std::string ProgTitle;
  std::string PathSpec;           // the program folder from the command line
  std::string CurrentTopic;       // topic code to show; "" = none
  std::vector<std::string> TopicRows;
  platform::FormHandle hContents = 0;

  platform::Ui& ui() { return *plat->ui; }
};

// Runs the viewer on the platform's command line; returns the exit status.
int HelpViewerMain(platform::Platform& p, Viewer viewer);

// The help file of each viewer.
const char* HelpFileName(Viewer viewer);

// Collects the current topic from the help file and shows it; on an error
// the player is told and nothing is shown.
void GetHelp(HelpViewerState& s);
// Collects the glossary and shows it, or tells the player what went wrong.
void GetGLOSSARY(HelpViewerState& s);

// The contents dialog, FORM1, until the player closes it.
void ShowContents(HelpViewerState& s);
// The text dialog, FORM4, until the player presses OK.
void ShowHelpText(HelpViewerState& s, const std::string& text);

}  // namespace tess::help
