#pragma once

#include <string>

namespace bulex {

// Why a file operation failed, in Russian, from the errno value the system gave:
// ENOENT gives "Нет такого файла или каталога". A value without a text of its own is named by
// its number: "Системная ошибка с кодом 95".
std::string ErrorReason(int error);

}  // namespace bulex
