/*
 * Maps an errno value to a Spanish phrase in a single switch, without keeping state or reading
 * errno itself. Callers therefore pass the value they captured before another system call could
 * change it.
 */
#include "system/system_reason.h"

#include <cerrno>

namespace platform {

std::string systemReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "permiso denegado";
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se agotó la cuota de disco";
    case ENOENT: return "no existe el archivo o la carpeta";
    case EISDIR: return "es una carpeta";
    case EROFS: return "el sistema de archivos es de solo lectura";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    // open with O_NOFOLLOW reports a link as the last part of the path this way, hence the same
    // wording as refusalOf in files.cpp.
    case ELOOP: return "es un enlace simbólico, que no se sigue";
    case EEXIST: return "ya existe";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ENXIO: return "no es un archivo común (una tubería sin lector o un dispositivo)";
    case ETXTBSY: return "el archivo está en uso como programa";
    case EBUSY: return "el recurso está ocupado";
    case EIO: return "error de entrada y salida";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
    case ENOMEM: return "no hay memoria suficiente";
    case ENOEXEC: return "no es un programa ejecutable";
    case EFBIG: return "el archivo es demasiado grande";
    case EINVAL: return "argumento no válido";
    // Keeps the number so that an unlisted error can still be looked up.
    default: return "error del sistema número " + std::to_string(error);
  }
}

}  // namespace platform
