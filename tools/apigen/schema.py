"""Reads api/quorva.yaml into the definitions, tags and operations that the emitters write out."""

from dataclasses import dataclass, field

from names import lower_first, operation_name, snake, status_word, upper_camel

METHODS = ["get", "put", "post", "delete", "options", "head", "patch"]


class SpecError(Exception):
    pass


def ref_name(ref):
    prefix = "#/definitions/"
    if not ref.startswith(prefix):
        raise SpecError(f"unsupported reference {ref}")
    return ref[len(prefix):]


@dataclass
class Definition:
    name: str            # the C++ type name
    kind: str            # record, any, list, map, enum, text
    schema: dict
    file: str            # file name without extension
    description: str = ""
    properties: list = field(default_factory=list)


@dataclass
class Property:
    key: str             # JSON key
    field: str           # C++ member name
    schema: dict
    required: bool
    nullable: bool
    omit_empty: bool
    secret: bool
    description: str
    omit_zero: bool = False   # a date-time left out while it holds the zero time


class Api:
    """The whole description: definitions by name, tags in root order, operations per tag."""

    def __init__(self, doc, namespace):
        self.doc = doc
        self.ns = namespace            # "" or a prefix namespace (fixtures)
        self.definitions = {}
        self.tags = []
        self._read_definitions()
        self._read_tags()
        self._read_operations()

    # ---- names of generated namespaces and include roots ----
    def models_ns(self):
        return f"{self.ns}::models" if self.ns else "models"

    def client_ns(self):
        return f"{self.ns}::client" if self.ns else "client"

    def root(self, sub):
        return f"{self.ns}/{sub}" if self.ns else sub

    # ---- definitions ----
    def _read_definitions(self):
        for name, schema in (self.doc.get("definitions") or {}).items():
            schema = schema or {}
            cpp = schema.get("x-type-name", name)
            kind = self._kind_of(schema)
            d = Definition(cpp, kind, schema, schema.get("x-file-name", snake(cpp)), schema.get("description", ""))
            if kind == "record":
                d.properties = self._properties(schema, cpp)
            self.definitions[name] = d

    @staticmethod
    def _kind_of(schema):
        t = schema.get("type")
        if t == "array":
            return "list"
        if t == "string":
            return "enum" if "enum" in schema else "text"
        if t == "object" and "additionalProperties" in schema and not schema.get("properties"):
            return "map"
        if t == "object" or schema.get("properties"):
            return "record"
        if t is None:
            return "any"
        raise SpecError(f"a definition of type {t} needs to be a record, list, map, enumeration or text")

    def _properties(self, schema, owner):
        required = set(schema.get("required") or [])
        props = []
        for key, ps in (schema.get("properties") or {}).items():
            ps = ps or {}
            req = key in required
            props.append(Property(
                key=key,
                field=ps.get("x-field-name", upper_camel(key)),
                schema=ps,
                required=req,
                nullable=bool(ps.get("x-nullable", False)),
                omit_empty=bool(ps.get("x-omitempty", not req)),
                secret=bool(ps.get("x-secret", False)),
                description=ps.get("description", ""),
                omit_zero=bool(ps.get("x-omit-zero", False)),
            ))
        order = schema.get("x-validate-order")
        if order:
            by_key = {p.key: p for p in props}
            missing = [k for k in order if k not in by_key]
            if missing:
                raise SpecError(f"{owner}: x-validate-order names unknown keys {missing}")
        return props

    def definition(self, ref):
        name = ref_name(ref)
        if name not in self.definitions:
            raise SpecError(f"unknown definition {name}")
        return self.definitions[name]

    # ---- tags ----
    def _read_tags(self):
        self.tag_by_name = {}
        for t in self.doc.get("tags") or []:
            tag = Tag(
                name=t["name"],
                package=t.get("x-package", t["name"]),
                field=t.get("x-field-name", upper_camel(t["name"])),
                description=t.get("description", ""),
            )
            tag.client_file = t.get("x-client-file", f"{tag.package}_client")
            self.tags.append(tag)
            self.tag_by_name[tag.name] = tag

    # ---- operations ----
    def _read_operations(self):
        default_security = self.doc.get("security") or []
        for path, item in (self.doc.get("paths") or {}).items():
            shared = item.get("parameters") or []
            for method in METHODS:
                if method not in item:
                    continue
                o = item[method]
                tags = o.get("tags") or []
                if len(tags) != 1 or tags[0] not in self.tag_by_name:
                    raise SpecError(f"{method.upper()} {path}: needs exactly one declared tag")
                tag = self.tag_by_name[tags[0]]
                op = Operation(
                    id=o["operationId"],
                    name=o.get("x-name", operation_name(o["operationId"])),
                    method=method.upper(),
                    path=path,
                    summary=o.get("summary", ""),
                    auth=bool(o.get("security", default_security)),
                    tag=tag,
                )
                op.file = o.get("x-file-name", snake(op.name))
                params = {(p["name"], p["in"]): p for p in shared}
                params.update({(p["name"], p["in"]): p for p in (o.get("parameters") or [])})
                op.params = sorted((Param.of(p, op) for p in params.values()), key=lambda p: p.field)
                for code, r in (o.get("responses") or {}).items():
                    r = r or {}
                    if code == "default":
                        op.default = Response(op, None, r)
                    else:
                        op.responses.append(Response(op, int(code), r))
                op.responses.sort(key=lambda r: r.code)
                tag.operations.append(op)
        for tag in self.tags:
            tag.operations.sort(key=lambda o: o.name)
            names = [o.name for o in tag.operations]
            if len(set(names)) != len(names):
                raise SpecError(f"tag {tag.name}: two operations with one name")


@dataclass
class Tag:
    name: str
    package: str
    field: str
    description: str
    client_file: str = ""
    operations: list = field(default_factory=list)

    def has_default(self):
        return any(o.default for o in self.operations)


@dataclass
class Operation:
    id: str
    name: str
    method: str
    path: str
    summary: str
    auth: bool
    tag: Tag
    file: str = ""
    params: list = field(default_factory=list)
    responses: list = field(default_factory=list)
    default: "Response" = None

    def successes(self):
        return [r for r in self.responses if 200 <= r.code < 300]

    def has_defaults(self):
        return any(p.default is not None for p in self.params)


@dataclass
class Param:
    name: str
    where: str           # path, query, header, body
    field: str
    schema: dict
    required: bool
    default: object
    description: str

    @staticmethod
    def of(p, op):
        where = p["in"]
        if where not in ("path", "query", "header", "body"):
            raise SpecError(f"{op.id}: parameters in {where} are not supported")
        schema = p.get("schema", p) if where == "body" else p
        return Param(
            name=p["name"],
            where=where,
            field=p.get("x-field-name", "Body" if where == "body" else upper_camel(p["name"])),
            schema=schema,
            required=bool(p.get("required", where == "path")),
            default=p.get("default"),
            description=p.get("description", ""),
        )


class Response:
    def __init__(self, op, code, r):
        self.op = op
        self.code = code
        self.description = r.get("description", "")
        self.schema = r.get("schema")
        self.headers = []
        for h, hs in (r.get("headers") or {}).items():
            hs = hs or {}
            if hs.get("type", "string") != "string":
                raise SpecError(f"{op.id}: response header {h} must be a string")
            self.headers.append((h, hs.get("x-field-name", upper_camel(h)), hs.get("description", "")))
        if code is None:
            self.type_name = f"{op.name}Default"
            self.text_name = f"{op.id} default"
        else:
            self.type_name = op.name + status_word(code)
            self.text_name = lower_first(self.type_name)
