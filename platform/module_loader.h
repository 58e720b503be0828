#pragma once
#include <memory>
#include <string>

namespace platform {

/// A loaded code module; unloading happens when the object goes.
class LoadedModule {
 public:
  virtual ~LoadedModule() = default;
  /// The address of an exported symbol, nullptr when it is missing.
  virtual void* Symbol(const std::string& name) = 0;
};

/// Loads a shared module from a path; nullptr and an error text on failure.
std::unique_ptr<LoadedModule> LoadModule(const std::string& path, std::string& error);

}  // namespace platform
