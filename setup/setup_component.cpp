#include "logger/logger_state.h"
#include "logger/setup_component.h"
