// The panel where the seats of a game among people on one phone are given names: one row per
// colour showing its name, a tap on a row to type a new one (the window's keys, the page's own
// text box), and Done. The names are kept in the preferences as they are entered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class SeatNamesPanel : public platform::Component {
 public:
  std::string_view ClassName() const override { return "SeatNamesPanel"; }

  // A colour's row: the words on its name button.
  struct Row {
    std::string colour;
    platform::Text* name = nullptr;
  };

  // Authored references: the panel and its rows.
  platform::GameObject* panel = nullptr;
  std::vector<Row> rows;

  static SeatNamesPanel*& instance() { return platform::ClassWide<State>().instance; }

  void Awake() override { instance() = this; }
  // The panel starts hidden.
  void Start() override;
  // A line still being typed is let go with its owner.
  void OnDestroy() override;

  // Shows the panel with every seat's name.
  void OpenClicked();
  // Starts typing a new name for the colour's seat.
  void EditClicked(const std::string& colour);
  // Keeps the name being typed and closes the panel.
  void DoneClicked();
  // The back key: closes the panel when it is open; true when it was.
  static bool CloseIfOpen();

  // The colour whose name is being typed; empty when none.
  const std::string& editing() const { return editing_; }

 private:
  // Writes every row's name, the one being typed with a caret.
  void Fill(std::string_view typed = {});
  void Edited(const std::string& text, bool finished);

  std::string editing_;

  struct State {
    SeatNamesPanel* instance = nullptr;
  };
};
