// The platform's menus and dialogs as the core sees them. By default every
// call goes to the platform wrappers; tests put a scripted double in place.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void showMenuNode(const char* items, int32_t count, const std::string& title, int32_t topflag);
  virtual void addPulldown(const char* items, int32_t count, const std::string& title, const int32_t* values);
  virtual void dropPulldowns();
  virtual void askString(const std::string& prompt, std::string& text, int32_t& len);
  virtual void askYesNo(const std::string& text, int32_t& answer);
  virtual void askInFile(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status);
  virtual void askOutFile(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status);
  virtual void showMessage(const std::string& text, int32_t level);
  virtual void waitResponse();
  virtual void setTitle(const std::string& text);
  virtual void showList();
  virtual void pickFromList(int32_t& sel);
  virtual void showHelp5(const std::string& l1, const std::string& l2, const std::string& l3,
                         const std::string& l4, const std::string& l5);
};

Dialogs& dialogs();
// Null puts the platform wrappers back.
void setDialogs(Dialogs* d);

}  // namespace ui
