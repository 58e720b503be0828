/*
 * Loads shared modules with dlopen and hands them out behind the LoadedModule interface, whose
 * owner unloads the module by destroying it.
 */
#include "platform/module_loader.h"

#include <dlfcn.h>

namespace platform {
namespace {

class DlModule : public LoadedModule {
 public:
  explicit DlModule(void* handle) : handle_(handle) {}
  ~DlModule() override { ::dlclose(handle_); }
  DlModule(const DlModule&) = delete;
  DlModule& operator=(const DlModule&) = delete;
  void* Symbol(const std::string& name) override { return ::dlsym(handle_, name.c_str()); }

 private:
  void* handle_;
};

}  // namespace

std::unique_ptr<LoadedModule> LoadModule(const std::string& path, std::string& error) {
  // RTLD_NOW resolves every symbol at load, so a module with unresolved symbols fails here instead
  // of at a later call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    error = why != nullptr ? why : "cannot load " + path;
    return nullptr;
  }
  return std::make_unique<DlModule>(handle);
}

}  // namespace platform
