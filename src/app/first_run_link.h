#pragma once
// The first-run link test as start-up sees it: a window that explains how to connect the radio,
// lets the user choose the port (storing it in ComPortNumber and the setup file) and proves the
// link with the mode-entry command. Start-up only needs to know whether a radio answered.

struct AppContext;

class FirstRunLink {
 public:
  virtual ~FirstRunLink() = default;
  // Shows the window modally; true when a radio answered before it closed.
  virtual bool ShowLinkTest(AppContext& ctx) = 0;
};
