"""Names of generated things: upper camel case with initialisms, snake case, status words."""

import re

# Words written in capitals inside names (CloudInstanceID, CurrentQuorvaURL).
INITIALISMS = {
    "acl", "api", "ascii", "cpu", "css", "dns", "eof", "guid", "html", "http", "https", "id", "ip", "json",
    "lhs", "qps", "ram", "rhs", "rpc", "sla", "smtp", "sql", "ssh", "tcp", "tls", "ttl", "udp", "ui", "uid",
    "uuid", "uri", "url", "utf8", "vm", "xml", "xmpp", "xsrf", "xss",
}

# The name part of a result type for each documented status code.
STATUS_WORDS = {
    200: "OK", 201: "Created", 202: "Accepted", 203: "NonAuthoritativeInformation", 204: "NoContent",
    206: "PartialContent", 301: "MovedPermanently", 302: "Found", 304: "NotModified",
    400: "BadRequest", 401: "Unauthorized", 402: "PaymentRequired", 403: "Forbidden", 404: "NotFound",
    405: "MethodNotAllowed", 406: "NotAcceptable", 408: "RequestTimeout", 409: "Conflict", 410: "Gone",
    412: "PreconditionFailed", 413: "RequestEntityTooLarge", 415: "UnsupportedMediaType",
    422: "UnprocessableEntity", 423: "Locked", 429: "TooManyRequests", 500: "InternalServerError",
    501: "NotImplemented", 502: "BadGateway", 503: "ServiceUnavailable", 504: "GatewayTimeout",
}


def split_words(name):
    """Splits on separators and on case changes: cloud_instance-ID.x -> cloud, instance, ID, x."""
    words = []
    for part in re.split(r"[^A-Za-z0-9]+", name):
        words += re.findall(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|[0-9]+", part)
    return [w for w in words if w]


def upper_camel(name):
    """cloud_instance_id -> CloudInstanceID; currentQuorvaURL -> CurrentQuorvaURL."""
    out = []
    for w in split_words(name):
        out.append(w.upper() if w.lower() in INITIALISMS else w[0].upper() + w[1:])
    return "".join(out)


def operation_name(operation_id):
    """serviceBroker.storagetypes.get -> ServiceBrokerStoragetypesGet: each dotted word capitalised."""
    return "".join(w[0].upper() + w[1:] for w in operation_id.split(".") if w)


def snake(name):
    """ServiceBrokerStoragetypesGet -> service_broker_storagetypes_get; a number stays with the word
    before it: QuorvaV2VolumesPost -> quorva_v2_volumes_post."""
    words = []
    for w in split_words(name):
        if w.isdigit() and words:
            words[-1] += w
        else:
            words.append(w.lower())
    return "_".join(words)


def lower_first(name):
    return name[0].lower() + name[1:] if name else name


def status_word(code):
    if code not in STATUS_WORDS:
        raise ValueError(f"status {code} has no status word; add it to tools/apigen/names.py")
    return STATUS_WORDS[code]
