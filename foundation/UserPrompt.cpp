#include "UserPrompt.h"

#include <cerrno>

namespace {

class CSilentPrompt : public CUserPrompt {
public:
    int MessageBox(const std::string&, const std::string&, unsigned style) override
    {
        // Nobody to ask: plain notices count as read, questions as refused.
        return (style & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
    std::string LoadString(unsigned) override { return std::string(); }
};

CSilentPrompt g_silent;
CUserPrompt* g_prompt = nullptr;
int g_boxesUp = 0;

} // namespace

CUserPrompt& UserPrompt()
{
    return g_prompt ? *g_prompt : static_cast<CUserPrompt&>(g_silent);
}

void SetUserPrompt(CUserPrompt* prompt)
{
    g_prompt = prompt;
}

int AppMessageBox(const std::string& text, unsigned style, const std::string& caption)
{
    struct CUp {
        CUp() { ++g_boxesUp; }
        ~CUp() { --g_boxesUp; }
    } up;
    return UserPrompt().MessageBox(text, caption, style);
}

bool IsMessageBoxUp()
{
    return g_boxesUp > 0;
}

std::string LoadResourceString(unsigned id)
{
    return UserPrompt().LoadString(id);
}

std::vector<int> MessageBoxButtons(unsigned style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int MessageBoxDefault(unsigned style)
{
    const std::vector<int> buttons = MessageBoxButtons(style);
    const size_t index = (style & MB_DEFMASK) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

std::string SystemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "Permiso denegado";
    case EROFS: return "Sistema de archivos de sólo lectura";
    case ENOENT: return "No existe el archivo o el directorio";
    case ENOTDIR: return "Una parte de la ruta no es un directorio";
    case EISDIR: return "Es un directorio";
    case ENOSPC: return "No queda espacio en el dispositivo";
    case EDQUOT: return "Cuota de disco excedida";
    case ENAMETOOLONG: return "Nombre de archivo demasiado largo";
    case EEXIST: return "El archivo ya existe";
    case EMFILE:
    case ENFILE: return "Demasiados archivos abiertos";
    case EIO: return "Error de entrada/salida";
    case ENOEXEC: return "Formato de ejecutable incorrecto";
    case ETXTBSY: return "Archivo ejecutable en uso";
    case ENOMEM: return "No hay memoria suficiente";
    case ELOOP: return "Demasiados niveles de enlaces simbólicos";
    case EFBIG: return "Archivo demasiado grande";
    case ENOSYS: return "Función no implementada";
    case EOPNOTSUPP: return "Operación no admitida";
    case EINVAL: return "Argumento inválido";
    case EBADF: return "Descriptor de archivo incorrecto";
    case EBUSY: return "Dispositivo o recurso ocupado";
    case ENODEV: return "No existe tal dispositivo";
    case ENXIO: return "No existe el dispositivo o la dirección";
    case EAGAIN: return "Recurso no disponible temporalmente";
    case EINTR: return "Llamada al sistema interrumpida";
    case ETIMEDOUT: return "Se agotó el tiempo de conexión";
    case ESTALE: return "Descriptor de archivo NFS obsoleto";
    case ENOTCONN: return "El otro extremo de la conexión no está conectado";
    case EXDEV: return "Enlace inválido entre dispositivos";
    case EMLINK: return "Demasiados enlaces";
    case ENOTEMPTY: return "El directorio no está vacío";
    case ESPIPE: return "Búsqueda ilegal";
    case EPIPE: return "Tubería rota";
    case ENOLCK: return "No hay bloqueos disponibles";
    case ECONNABORTED: return "El programa provocó el fin de la conexión";
    // Said in words whatever the number: the user reads a reason, and a
    // number means nothing to a student.
    default: return "Error desconocido del sistema";
    }
}
