// The scripted platform: the game runs without a display while a test plays
// the player's part.
//
// A test scripts the answers before it starts the game code: the answer to a
// message box, the text for an input box, what to do when a named form comes
// up modally (type into a box, press a button, close it), and actions the
// message pump runs later. Everything shown is logged, so the test can read
// the boxes, the notices and the labels afterwards. A box or a form that the
// script did not foresee stops the run with a ScriptFailure, which the game's
// own error traps do not catch, so the test fails at the spot.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/ui.h"

namespace tess::platform::headless {

// Thrown when the game does something the script did not foresee. Not a
// std::exception on purpose: the game's error traps must let it through.
struct ScriptFailure {
  std::string message;
};

// ---- Forms as the headless backend keeps them ----------------------------

struct ControlState {
  ControlSpec spec;
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool focused = false;
  StockFont font = StockFont::kSystem;
  int text_colour = -1;
  int bg_colour = -1;
  std::string tooltip;
  std::vector<std::string> items;  // list boxes and drop-down lists
  int selection = -1;
  bool checked = false;  // check boxes and option buttons
};

struct MenuState {
  struct Item {
    int id = 0;
    std::string text;
    bool enabled = true;
    bool separator = false;
    MenuHandle popup = 0;
  };
  std::vector<Item> items;
};

struct FormState {
  FormHandle handle = 0;
  FormHandle parent = 0;
  FormSpec spec;
  std::string caption;
  std::string icon;
  std::vector<ControlState> controls;  // in the order added
  FormCallback callback;
  MenuHandle menu_bar = 0;
  bool open = false;      // created and not yet ended or destroyed
  bool shown = false;     // has been shown, modally or not
  bool visible = false;
  bool modal = false;
  bool ended = false;
  bool minimized = false;
  int result = 0;

  ControlState* Find(int id);
  const ControlState* Find(int id) const;
};

class HeadlessUi;

// What a script does with a form: the player's hands.
class FormDriver {
 public:
  FormDriver(HeadlessUi& ui, FormHandle form) : ui_(ui), form_(form) {}

  FormHandle handle() const { return form_; }
  const FormState& state() const;

  // Acting. Each sends the game what the real control would send; acting on a
  // missing, hidden or disabled control is a script failure.
  void Click(int id);
  void DoubleClick(int id);
  // Moves the keyboard focus to a control (a click or Tab into it); an edit
  // box that notifies reports it.
  void Focus(int id);
  // Replaces the text of an edit box as typing would (upper-casing, digits
  // only and the length limit apply) and reports the change.
  void Type(int id, const std::string& text);
  // Selects entry `index` (0-based) of a list and reports the change.
  void Select(int id, int index);
  void SelectText(int id, const std::string& item);
  void Menu(int id);
  void Close();  // the close box
  void Help();   // F1
  // The keys a desktop form answers itself (platform/ui.h): Return clicks
  // the focused button, does nothing in a focused multi-line edit box, and
  // otherwise clicks the default button, if any; Escape closes a form whose
  // style has escape_closes, as its close box does, and does nothing on
  // any other.
  void PressReturn();
  void PressEscape();

  // Reading.
  std::string Text(int id) const;
  // The text as the screen shows it (platform::ShownText): without the
  // access-key "&", with "&&" as one ampersand.
  std::string Shown(int id) const;
  bool Enabled(int id) const;
  bool Visible(int id) const;
  bool Checked(int id) const;
  bool Has(int id) const;
  std::pair<int, int> Colours(int id) const;  // text, background
  std::string Tooltip(int id) const;
  std::vector<std::string> Items(int id) const;
  int Selection(int id) const;
  MenuItemState MenuItem(int id) const;
  std::string Caption() const;
  bool IsOpen() const;

 private:
  const ControlState& Control(int id) const;
  void Send(const Event& e);

  HeadlessUi& ui_;
  FormHandle form_;
};

struct ShownBox {
  MessageBoxSpec box;
  Answer answer = Answer::kOk;
};

struct ShownInput {
  std::string prompt, title, default_text, answer;
};

class HeadlessUi : public Ui {
 public:
  // ---- Script ----
  // The next box whose text or caption contains `match` gets `answer`. Each
  // entry answers one box; entries are tried in the order given.
  void AnswerBox(const std::string& match, Answer answer);
  // Every box not otherwise answered gets its default answer (OK, or the
  // default button); off unless asked for.
  void AcceptAllBoxes(bool on = true) { accept_all_boxes_ = on; }
  // The next input box whose prompt or title contains `match` returns `text`
  // (empty text = Cancel).
  void AnswerInput(const std::string& match, const std::string& text);
  // The next time the form named `name` comes up modally, `action` plays it.
  // An action that leaves the form open is a script failure: it must press
  // the button or close box that ends the form.
  void OnForm(const std::string& name, std::function<void(FormDriver&)> action);
  // Every time the form named `name` comes up modally and no OnForm action
  // is waiting for it, `action` plays it (a long run that meets the form an
  // unknown number of times).
  void OnEveryForm(const std::string& name, std::function<void(FormDriver&)> action);
  // Actions the message pump runs, one per pump, in order.
  void Post(std::function<void()> action);
  // How many idle pumps in a row make a script failure (a game waiting for a
  // player the script does not provide).
  void SetIdleLimit(int pumps) { idle_limit_ = pumps; }
  // The clock that idle pumps advance (10 ms each); optional.
  void SetClock(VirtualClock* clock) { clock_ = clock; }

  // ---- What was shown ----
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  const std::vector<ShownInput>& Inputs() const { return inputs_; }
  // The texts of every box shown, for quick checks.
  std::vector<std::string> BoxTexts() const;
  // Every form created, open or ended, in the order created.
  std::vector<FormHandle> Forms() const;
  // The newest form of that name, open or not; 0 when never created.
  FormHandle LastForm(const std::string& name) const;
  // The items of a menu in order; a menu bar's items are its pop-ups.
  std::vector<MenuState::Item> MenuItems(MenuHandle menu) const;
  FormDriver Driver(FormHandle form) { return FormDriver(*this, form); }
  FormDriver Driver(const std::string& name) { return FormDriver(*this, LastForm(name)); }
  // Script entries not used up, as text: a test may insist there are none.
  std::vector<std::string> UnusedScript() const;

  // ---- Ui ----
  Answer MessageBox(const MessageBoxSpec& box) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;
  FormHandle NewForm(FormHandle parent, const FormSpec& spec) override;
  void AddControl(FormHandle form, const ControlSpec& control) override;
  void SetCallback(FormHandle form, FormCallback callback) override;
  int ShowModal(FormHandle form) override;
  void ShowModeless(FormHandle form, bool visible) override;
  void EndForm(FormHandle form, int result) override;
  void Close(FormHandle form) override;
  bool IsOpen(FormHandle form) const override;
  FormHandle FindForm(const std::string& name) const override;
  void SetText(FormHandle form, int id, const std::string& text) override;
  std::string GetText(FormHandle form, int id) const override;
  void Enable(FormHandle form, int id, bool enabled) override;
  bool IsEnabled(FormHandle form, int id) const override;
  void Show(FormHandle form, int id, bool visible) override;
  bool IsVisible(FormHandle form, int id) const override;
  void SetFocus(FormHandle form, int id) override;
  void SetFont(FormHandle form, int id, StockFont font) override;
  void SetColours(FormHandle form, int id, int text_colour, int bg_colour) override;
  void SetTooltip(FormHandle form, int id, const std::string& text) override;
  void RemoveControl(FormHandle form, int id) override;
  void SetChecked(FormHandle form, int id, bool checked) override;
  bool IsChecked(FormHandle form, int id) const override;
  void ListClear(FormHandle form, int id) override;
  void ListAdd(FormHandle form, int id, const std::string& item) override;
  int ListCount(FormHandle form, int id) const override;
  std::string ListItem(FormHandle form, int id, int index) const override;
  void ListSelect(FormHandle form, int id, int index) override;
  int ListSelection(FormHandle form, int id) const override;
  MenuHandle NewMenu() override;
  void AppendItem(MenuHandle menu, int id, const std::string& text,
                  bool enabled = true) override;
  void AppendSeparator(MenuHandle menu) override;
  void AppendPopup(MenuHandle bar, MenuHandle popup, const std::string& text) override;
  void AttachMenuBar(FormHandle form, MenuHandle bar) override;
  void SetMenuText(FormHandle form, int id, const std::string& text) override;
  void EnableMenuItem(FormHandle form, int id, bool enabled) override;
  MenuItemState MenuItem(FormHandle form, int id) const override;
  void ShowForm(FormHandle form, bool visible) override;
  bool IsFormVisible(FormHandle form) const override;
  bool IsMinimized(FormHandle form) const override;
  bool IsForeground(FormHandle form) const override;
  void SetCaption(FormHandle form, const std::string& caption) override;
  std::string Caption(FormHandle form) const override;
  void SetIcon(FormHandle form, const std::string& resource) override;
  void PumpOne() override;

  // Test controls of window state.
  void SetMinimized(FormHandle form, bool minimized);
  // The form the player is looking at; 0 = the newest visible form.
  void SetForeground(FormHandle form) { foreground_ = form; }

  // Where the pictures and icons forms name are looked up: a program folder
  // and the running program's name (HeadlessPlatform gives its own).
  void SetPictureFolder(const std::string& folder, const std::string& program);
  // The file of that folder which picture control `id` of the form shows,
  // and the file of the form's icon; "" when there is none.
  std::string PictureFile(FormHandle form, int id) const;
  std::string IconFile(FormHandle form) const;

  // Used by FormDriver.
  FormState* State(FormHandle form);
  const FormState* State(FormHandle form) const;
  bool Dispatch(FormHandle form, const Event& e);

 private:
  struct BoxAnswer {
    std::string match;
    Answer answer;
    bool used = false;
  };
  struct InputAnswer {
    std::string match, text;
    bool used = false;
  };
  ControlState* Control(FormHandle form, int id);
  const ControlState* Control(FormHandle form, int id) const;
  MenuState::Item* FindMenuItem(MenuHandle menu, int id);
  const MenuState::Item* FindMenuItem(MenuHandle menu, int id) const;
  void Finish(FormState& f);

  std::map<FormHandle, FormState> forms_;
  std::map<MenuHandle, MenuState> menus_;
  FormHandle next_form_ = 1;
  MenuHandle next_menu_ = 1;
  FormHandle foreground_ = 0;

  std::vector<BoxAnswer> box_script_;
  std::vector<InputAnswer> input_script_;
  std::map<std::string, std::deque<std::function<void(FormDriver&)>>> form_script_;
  std::map<std::string, std::function<void(FormDriver&)>> standing_form_script_;
  std::deque<std::function<void()>> posted_;
  bool accept_all_boxes_ = false;
  int idle_limit_ = 100000;
  int idle_pumps_ = 0;
  VirtualClock* clock_ = nullptr;
  Files picture_folder_;
  std::string program_;

  std::vector<ShownBox> boxes_;
  std::vector<ShownInput> inputs_;
};

// ---- Processes ----

struct StartedProgram {
  std::string path;   // as the game asked for it
  std::string name;   // the file name alone
  std::vector<std::string> args;
  bool wait = false;
};

class HeadlessProcesses : public Processes {
 public:
  using Program = std::function<int(const std::vector<std::string>& args)>;

  HeadlessProcesses();
  // A fake program by file name ("trader", "tavrin"), matched ignoring case.
  // Starting a program that is not registered fails, as a missing file would.
  void Register(const std::string& name, Program program);
  void Unregister(const std::string& name);

  bool Start(const std::string& path, const std::vector<std::string>& args, bool wait) override;
  void OpenDocument(const std::string& target) override { opened_.push_back(target); }

  const std::vector<StartedProgram>& Started() const { return started_; }
  const std::vector<std::string>& Opened() const { return opened_; }
  // The notices the stand-in pop-up program has shown, decoded.
  const std::vector<std::string>& Notices() const { return notices_; }

 private:
  std::map<std::string, Program> programs_;  // key: lower-case name
  std::vector<StartedProgram> started_;
  std::vector<std::string> opened_;
  std::vector<std::string> notices_;
};

// ---- Printer ----

struct PrintedText {
  int x = 0, y = 0;
  PrintFont font;
  std::string text;
};

struct PrintedDocument {
  std::string name;
  std::vector<std::vector<PrintedText>> pages;
  bool printed = false;  // ended rather than aborted
};

class HeadlessPrinter : public Printer {
 public:
  void SetHasPrinter(bool has) { has_printer_ = has; }
  const std::vector<PrintedDocument>& Documents() const { return docs_; }

  bool HasDefaultPrinter() override { return has_printer_; }
  bool StartDoc(const std::string& name) override;
  int DpiX() override { return 600; }
  int TopMargin() override { return 60; }
  int PrintableWidth() override { return 4800; }
  void SetFont(const PrintFont& font) override { font_ = font; }
  // A fixed-pitch model: each character is 0.6 of the point size wide.
  int TextWidth(const std::string& text) override;
  int LineHeight() override;
  void Text(int x, int y, const std::string& text) override;
  void NewPage() override;
  void EndDoc() override;
  void AbortDoc() override;

 private:
  bool has_printer_ = true;
  bool open_ = false;
  PrintFont font_;
  std::vector<PrintedDocument> docs_;
};

// ---- Everything together ----

// A scripted platform over a program folder: a virtual clock, fake programs
// (the pop-up stand-in and a lawsuit module that decides nothing are
// registered), the scripted user interface and a captured printer.
struct HeadlessPlatform {
  explicit HeadlessPlatform(const std::string& folder, const std::string& program_name = "Orvo");

  VirtualClock clock;
  HeadlessProcesses processes;
  HeadlessUi ui;
  HeadlessPrinter printer;
  Platform platform;
};

// A fresh temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // With a trailing "/".
  const std::string& path() const { return path_; }
  // Creates a file with the given bytes.
  void Write(const std::string& name, const std::string& bytes = "") const;

 private:
  std::string path_;
};

// Decodes the pop-up file's coding: "@@" is a blank line, "##" a line break.
std::string DecodeNotice(const std::string& coded);

}  // namespace tess::platform::headless
