"""Writes the clients: per tag client/<tag>/<tag>_client, per operation <op>_parameters and
<op>_responses, and the API client root."""

import json

from cpptypes import Types, body_type_name, cpp_literal, is_inline_body, value_tags
from emit_models import BANNER, comment
from names import snake, upper_camel

E = "platform::openapi::Error"


class ClientEmitter:
    def __init__(self, api):
        self.api = api
        self.types = Types(api)
        self.m = api.models_ns()
        doc = api.doc
        self.schemes = doc.get("schemes") or ["http"]
        self.produces = doc.get("produces") or ["application/json"]
        self.consumes = doc.get("consumes") or ["application/json"]
        info = doc.get("info") or {}
        self.root_name = info.get("x-client-name", "VantorIaasAPI")
        self.root_file = info.get("x-client-file", "vantor_iaas_api_client")

    def files(self):
        out = {}
        for tag in self.api.tags:
            for op in tag.operations:
                if not op.successes():
                    raise ValueError(f"{op.id}: documents no success status")
                out.update(self._parameters(op))
                out.update(self._responses(op))
            out.update(self._tag_client(tag))
        out.update(self._root())
        return out

    # ---- names and paths ----
    def ns(self, tag):
        return f"{self.api.client_ns()}::{tag.package}"

    def path(self, tag, file):
        return self.api.root(f"client/{tag.package}/{file}")

    def model_includes(self, schemas):
        files = set()

        def walk(s):
            if not isinstance(s, dict):
                return
            if "$ref" in s:
                files.add(self.api.definition(s["$ref"]).file)
            for k in ("items", "additionalProperties"):
                walk(s.get(k))
            for ps in (s.get("properties") or {}).values():
                walk(ps)

        for s in schemas:
            walk(s)
        return "".join(f'#include "{self.api.root("models/" + f)}.h"\n' for f in sorted(files))

    def success_type(self, op):
        s = op.successes()
        if len(s) == 1:
            return f"std::shared_ptr<{s[0].type_name}>"
        return f"{op.name}Success"

    def signature(self, op, cls=None, defaults=True):
        ret = f"std::expected<{self.success_type(op)}, {E}>"
        name = f"{cls}::{op.name}" if cls else op.name
        p = f"std::optional<{op.name}Params> params"
        if defaults and not op.auth:
            p += " = std::nullopt"
        args = [p]
        if op.auth:
            args.append("const platform::openapi::AuthInfoWriter& authInfo")
        args.append("const std::vector<ClientOption>& opts" + (" = {}" if defaults else ""))
        indent = "    " if cls else "      "
        return f"{ret} {name}(\n{indent}{', '.join(args)})"

    # ---- parameters record ----
    def _parameters(self, op):
        tag = op.tag
        base = self.path(tag, f"{op.file}_parameters")
        n = f"{op.name}Params"
        schemas = [p.schema for p in op.params if p.where == "body"]
        inline = any(is_inline_body(p) for p in op.params)
        fields, setters = "", ""
        for p in op.params:
            t = self.types.param(p, op)
            fields += comment(p.description or f"{p.where} parameter {p.name}", "  ")
            fields += f"  {t} {p.field}{{}};\n"
            setters += (f"  {n}& With{p.field}({t} value) {{\n    Set{p.field}(std::move(value));\n    return *this;\n  }}\n"
                        f"  void Set{p.field}({t} value) {{ {p.field} = std::move(value); }}\n")
        h = (f"#pragma once\n{BANNER}\n\n#include \"platform/openapi/params.h\"\n{self.model_includes(schemas)}")
        if inline:
            h += f'#include "{self.path(tag, op.file + "_responses")}.h"\n'
        h += (f"\nnamespace {self.ns(tag)} {{\n\n"
              f"// {n}: the parameters of {op.id} ({op.method} {op.path}).\n"
              f"class {n} final : public platform::openapi::Params<{n}> {{\n public:\n{fields}"
              f"{chr(10) if fields else ''}{setters}"
              f"  // Applies the documented parameter defaults{'' if op.has_defaults() else ' (none are documented)'}.\n"
              f"  {n}& WithDefaults() {{\n    SetDefaults();\n    return *this;\n  }}\n"
              f"  void SetDefaults();\n\n"
              f"  platform::openapi::Status WriteToRequest(platform::openapi::ClientRequest& r,\n"
              f"                                           const platform::openapi::Formats& formats) const override;\n}};\n\n"
              f"// A fresh record: no parameter set, the default request time-out.\n"
              f"inline {n} New{n}() {{ return {{}}; }}\n\n}}  // namespace {self.ns(tag)}\n")

        cpp = f"{BANNER}\n\n#include \"{base}.h\"\n\nnamespace {self.ns(tag)} {{\n\n"
        if op.has_defaults():
            sets = "".join(f"  fresh.{p.field} = {cpp_literal(p.default, self.types.param(p, op))};\n"
                           for p in op.params if p.default is not None)
            cpp += (f"void {n}::SetDefaults() {{\n  {n} fresh;\n{sets}  ResetKeepingCall(std::move(fresh));\n}}\n\n")
        else:
            cpp += f"void {n}::SetDefaults() {{}}\n\n"
        writes = ""
        for p in op.params:
            fn = {"path": "WritePath", "query": "WriteQuery", "header": "WriteHeader", "body": "WriteBody"}[p.where]
            arg = "" if p.where == "body" else f"{json.dumps(p.name)}, "
            writes += f"  if (auto st = platform::openapi::{fn}(r, {arg}{p.field}); !st) return st;\n"
        cpp += (f"platform::openapi::Status {n}::WriteToRequest(platform::openapi::ClientRequest& r,\n"
                f"                                        const platform::openapi::Formats&) const {{\n"
                f"  if (auto st = r.SetTimeout(timeout); !st) return st;\n{writes}  return {{}};\n}}\n\n"
                f"}}  // namespace {self.ns(tag)}\n")
        return {base + ".h": h, base + ".cpp": cpp}

    # ---- reader and result types ----
    def _responses(self, op):
        tag = op.tag
        base = self.path(tag, f"{op.file}_responses")
        all_r = op.responses + ([op.default] if op.default else [])
        schemas = [r.schema for r in all_r if r.schema]
        schemas += [p.schema for p in op.params if is_inline_body(p)]
        h = (f"#pragma once\n{BANNER}\n\n#include <memory>\n#include <optional>\n#include <string>\n\n"
             f"#include \"platform/openapi/response.h\"\n#include \"platform/payload/model.h\"\n"
             f"{self.model_includes(schemas)}\nnamespace {self.ns(tag)} {{\n\n")
        for p in op.params:
            if is_inline_body(p):
                h += self._inline_body(op, p)
        h += (f"// {op.name}Reader reads the answers of {op.id}.\n"
              f"class {op.name}Reader final : public platform::openapi::ResponseReader {{\n public:\n"
              f"  explicit {op.name}Reader(platform::openapi::Formats formats = {{}}) : formats(formats) {{}}\n\n"
              f"  platform::openapi::ReadOutcome ReadResponse(const platform::openapi::ClientResponse& response,\n"
              f"                                              const platform::openapi::Consumer& consumer) override;\n\n"
              f"  platform::openapi::Formats formats;\n}};\n\n")
        for r in all_r:
            h += self._result_decl(op, r)
        if len(op.successes()) > 1:
            slots = "".join(f"  std::shared_ptr<{r.type_name}> {r.type_name[len(op.name):]};\n" for r in op.successes())
            h += (f"// The success results of {op.id}: exactly one is set.\n"
                  f"struct {op.name}Success {{\n{slots}}};\n\n")
        h += f"}}  // namespace {self.ns(tag)}\n"

        cpp = f"{BANNER}\n\n#include \"{base}.h\"\n\nnamespace {self.ns(tag)} {{\n\n"
        cpp += self._inline_body_defs(op)
        cases = "".join(f"    case {r.code}:\n      return platform::openapi::ReadResult<{r.type_name}>(response, consumer);\n"
                        for r in op.responses)
        if op.default:
            other = f"      return platform::openapi::ReadDefault<{op.default.type_name}>(response, consumer);\n"
        else:
            other = (f"      return platform::openapi::UnexpectedStatus(\"[{op.method} {op.path}] {op.id}\", response);\n")
        cpp += (f"platform::openapi::ReadOutcome {op.name}Reader::ReadResponse(const platform::openapi::ClientResponse& response,\n"
                f"                                                          const platform::openapi::Consumer& consumer) {{\n"
                f"  switch (response.Code()) {{\n{cases}    default:\n{other}  }}\n}}\n\n")
        for r in all_r:
            cpp += self._result_defs(op, r)
        cpp += f"}}  // namespace {self.ns(tag)}\n"
        return {base + ".h": h, base + ".cpp": cpp}

    def _payload(self, r):
        return self.types.payload(r.schema) if r.schema else (None, None, False)

    def _result_decl(self, op, r):
        t, _, _ = self._payload(r)
        what = f"status {r.code}" if r.code else "any other status"
        out = comment(f"{r.type_name}: {what}" + (f", {r.description}" if r.description else "") + ".")
        out += f"class {r.type_name} final : public platform::openapi::Result {{\n public:\n"
        if r.code is None:
            out += f"  explicit {r.type_name}(int code) : statusCode_(code) {{}}\n\n"
        for h, f, d in r.headers:
            out += comment(d or f"the {h} header", "  ") + f"  std::string {f};\n"
        if t:
            out += f"  {t} Payload{{}};\n"
        out += "\n"
        code = "statusCode_" if r.code is None else str(r.code)
        out += f"  int Code() const override {{ return {code}; }}\n  std::string Error() const override;\n"
        if t:
            out += (f"  const {t}& GetPayload() const {{ return Payload; }}\n"
                    f"  platform::openapi::PayloadRef ErasedPayload() const override {{\n"
                    f"    return platform::openapi::PayloadRef::Of(Payload);\n  }}\n")
        out += ("  platform::payload::ReadStatus readResponse(const platform::openapi::ClientResponse& response,\n"
                "                                             const platform::openapi::Consumer& consumer);\n")
        if r.code is None:
            out += "\n private:\n  int statusCode_;\n"
        return out + "};\n\n"

    def _result_defs(self, op, r):
        t, cat, make = self._payload(r)
        n = r.type_name
        code = "statusCode_" if r.code is None else str(r.code)
        if r.code is None:
            text = f"platform::openapi::DefaultResultText(\"{op.method}\", \"{op.path}\", {code}, \"{op.id}\", Payload)"
        elif t:
            text = f"platform::openapi::ResultText(\"{op.method}\", \"{op.path}\", {code}, \"{r.text_name}\", Payload)"
        else:
            text = f"platform::openapi::ResultText(\"{op.method}\", \"{op.path}\", {code}, \"{r.text_name}\")"
        out = f"std::string {n}::Error() const {{\n  return {text};\n}}\n\n"
        body = "".join(f"  platform::openapi::ReadHeader(response, \"{h}\", {f});\n" for h, f, _ in r.headers)
        if t and make:
            body += "  Payload.emplace();\n  return platform::openapi::ReadPayload(response, consumer, *Payload);\n"
        elif t:
            body += "  return platform::openapi::ReadPayload(response, consumer, Payload);\n"
        else:
            body += "  return {};\n"
        out += (f"platform::payload::ReadStatus {n}::readResponse(const platform::openapi::ClientResponse& response,\n"
                f"                                              const platform::openapi::Consumer& consumer) {{\n{body}}}\n\n")
        return out

    def _inline_body(self, op, p):
        """A body record of the operation's own, held by value in its parameters record."""
        n = body_type_name(p, op)
        props = self._inline_props(p)
        fields = "".join(comment(pr.description, "  ") + f"  {self.types.field(pr)[0]} {pr.field}{{}};\n" for pr in props)
        return (f"// {n}: the body of {op.id}.\nstruct {n} {{\n{fields}\n"
                f"  platform::payload::ReadStatus ReadJSON(platform::payload::JsonReader& r);\n"
                f"  void WriteJSON(platform::payload::JsonWriter& w) const;\n"
                f"  platform::values::Value ToValue() const;\n}};\n\n")

    def _inline_props(self, p):
        from schema import Api  # the property reading rules of records
        return Api._properties(self.api, p.schema, body_type_name(p, p))

    def _inline_body_defs(self, op):
        out = ""
        for p in op.params:
            if not is_inline_body(p):
                continue
            n = body_type_name(p, op)
            props = self._inline_props(p)
            keys = ", ".join(json.dumps(pr.key) for pr in props)
            cases = "".join(f"      case {i}:\n        return platform::payload::Read(r, {pr.field}, \"{n}.{pr.key}\");\n"
                            for i, pr in enumerate(props))
            writes = "".join(
                f"  platform::payload::{'MemberOmitEmpty' if pr.omit_empty else 'Member'}(w, {json.dumps(pr.key)}, {pr.field});\n"
                for pr in props)
            fields = "".join(f"\n      .{'Secret' if pr.secret else 'Field'}(\"{pr.field}\", &{n}::{pr.field}, R\"({value_tags(pr)})\")"
                             for pr in props)
            out += (f"platform::payload::ReadStatus {n}::ReadJSON(platform::payload::JsonReader& r) {{\n"
                    f"  static constexpr std::string_view kKeys[] = {{{keys}}};\n"
                    f"  return r.ReadObject(\"{n}\", kKeys, [&](std::size_t field) -> platform::payload::ReadStatus {{\n"
                    f"    switch (field) {{\n{cases}    }}\n    return {{}};\n  }});\n}}\n\n"
                    f"void {n}::WriteJSON(platform::payload::JsonWriter& w) const {{\n  w.BeginObject();\n{writes}  w.EndObject();\n}}\n\n"
                    f"platform::values::Value {n}::ToValue() const {{\n"
                    f"  static const auto schema = platform::values::RecordSchema<{n}>(\"{op.tag.package}.{n}\"){fields};\n"
                    f"  return schema.Make(*this);\n}}\n\n")
        return out

    # ---- tag client ----
    def _tag_client(self, tag):
        base = self.path(tag, tag.client_file)
        ns = self.ns(tag)
        incs = "".join(f'#include "{self.path(tag, op.file + "_parameters")}.h"\n'
                       f'#include "{self.path(tag, op.file + "_responses")}.h"\n' for op in tag.operations)
        decls = "".join(comment(f"{op.id}: {op.method} {op.path}" + (f", {op.summary}" if op.summary else ""), "  ")
                        + f"  virtual {self.signature(op)} = 0;\n" for op in tag.operations)
        impls = "".join(f"  {self.signature(op)} override;\n" for op in tag.operations)
        h = (f"#pragma once\n{BANNER}\n\n#include <expected>\n#include <memory>\n#include <optional>\n#include <vector>\n\n"
             f"#include \"platform/openapi/contract.h\"\n#include \"platform/openapi/runtime.h\"\n{incs}\n"
             f"namespace {ns} {{\n\n"
             f"// Changes an operation's description before it is submitted.\nusing ClientOption = platform::openapi::ClientOption;\n\n"
             f"// ClientService: the operations of the {tag.package} tag"
             f"{(', ' + tag.description) if tag.description else ''}.\n"
             f"class ClientService {{\n public:\n  virtual ~ClientService() = default;\n\n{decls}"
             f"  virtual void SetTransport(std::shared_ptr<platform::openapi::ClientTransport> transport) = 0;\n}};\n\n"
             f"// Client submits the tag's operations through its transport.\n"
             f"class Client final : public ClientService {{\n public:\n"
             f"  Client(std::shared_ptr<platform::openapi::ClientTransport> transport, platform::openapi::Formats formats)\n"
             f"      : transport(std::move(transport)), formats(formats) {{}}\n\n{impls}"
             f"  void SetTransport(std::shared_ptr<platform::openapi::ClientTransport> transport) override;\n\n"
             f" private:\n  std::shared_ptr<platform::openapi::ClientTransport> transport;\n"
             f"  platform::openapi::Formats formats;\n}};\n\n"
             f"// A client of the tag over the transport.\n"
             f"std::shared_ptr<ClientService> New(std::shared_ptr<platform::openapi::ClientTransport> transport,\n"
             f"                                   platform::openapi::Formats formats = {{}});\n\n"
             f"}}  // namespace {ns}\n")
        cpp = f"{BANNER}\n\n#include \"{base}.h\"\n\nnamespace {ns} {{\n\n"
        cpp += (f"std::shared_ptr<ClientService> New(std::shared_ptr<platform::openapi::ClientTransport> transport,\n"
                f"                                   platform::openapi::Formats formats) {{\n"
                f"  return std::make_shared<Client>(std::move(transport), formats);\n}}\n\n")
        for op in tag.operations:
            cpp += self._method(op)
        cpp += (f"void Client::SetTransport(std::shared_ptr<platform::openapi::ClientTransport> transport) {{\n"
                f"  this->transport = std::move(transport);\n}}\n\n}}  // namespace {ns}\n")
        return {base + ".h": h, base + ".cpp": cpp}

    def _method(self, op):
        strs = lambda xs: "{" + ", ".join(json.dumps(x) for x in xs) + "}"
        body = (f"  if (!params) params.emplace();\n"
                f"  {op.name}Reader reader(formats);\n"
                f"  platform::openapi::ClientOperation op{{\n"
                f"      .ID = \"{op.id}\",\n      .Method = \"{op.method}\",\n      .PathPattern = \"{op.path}\",\n"
                f"      .ProducesMediaTypes = {strs(self.produces)},\n      .ConsumesMediaTypes = {strs(self.consumes)},\n"
                f"      .Schemes = {strs(self.schemes)},\n      .Params = &*params,\n      .Reader = &reader,\n"
                f"      .AuthInfo = {'authInfo' if op.auth else '{}'},\n"
                f"      .Context = params->Context,\n      .Client = params->HTTPClient,\n  }};\n"
                f"  for (const auto& opt : opts) opt(op);\n")
        succ = op.successes()
        if len(succ) == 1:
            if op.default:
                body += f"  return platform::openapi::ExpectSuccessOrDefault<{succ[0].type_name}>(transport->Submit(op));\n"
            else:
                body += f"  return platform::openapi::ExpectSuccess<{succ[0].type_name}>(transport->Submit(op), \"{op.id}\");\n"
        else:
            body += (f"  auto outcome = transport->Submit(op);\n"
                     f"  if (!outcome) return std::unexpected(std::move(outcome.error()));\n"
                     f"  {op.name}Success success;\n")
            for r in succ:
                slot = r.type_name[len(op.name):]
                body += f"  if ((success.{slot} = std::dynamic_pointer_cast<{r.type_name}>(*outcome))) return success;\n"
            if op.default:
                body += "  return std::unexpected(platform::openapi::UnexpectedDefaultSuccess(std::move(*outcome)));\n"
            else:
                body += f"  platform::openapi::ContractStop(\"{op.tag.package}\", **outcome);\n"
        return f"{self.signature(op, 'Client', defaults=False)} {{\n{body}}}\n\n"

    # ---- root ----
    def _root(self):
        base = self.api.root(f"client/{self.root_file}")
        ns = self.api.client_ns()
        n = self.root_name
        incs = "".join(f'#include "{self.path(t, t.client_file)}.h"\n' for t in self.api.tags)
        # The root names the tag clients only; callers include the tag clients they call, so
        # that a file using one tag does not compile every other.
        fwd = "".join(f"namespace {t.package} {{\nclass ClientService;\n}}\n" for t in self.api.tags)
        fields = "".join(f"  std::shared_ptr<{t.package}::ClientService> {t.field};\n" for t in self.api.tags)
        h = (f"#pragma once\n{BANNER}\n\n#include <memory>\n#include <optional>\n#include <string>\n#include <vector>\n\n"
             f"#include \"platform/openapi/runtime.h\"\n\nnamespace {ns} {{\n\n{fwd}\n"
             f"// {n}: the API client root, one client per tag, all over one transport. Include the\n"
             f"// header of a tag's client (client/<tag>/<tag>_client.h) to call its operations.\n"
             f"class {n} {{\n public:\n{fields}"
             f"  std::shared_ptr<platform::openapi::ClientTransport> Transport;\n\n"
             f"  // Sets Transport, then hands it to every tag client in field order.\n"
             f"  void SetTransport(std::shared_ptr<platform::openapi::ClientTransport> transport);\n}};\n\n"
             f"// Where NewHTTPClientWithConfig sends requests.\n"
             f"struct TransportConfig {{\n  std::string Host = \"localhost\";\n  std::string BasePath = \"/\";\n"
             f"  std::vector<std::string> Schemes = {{\"http\"}};\n}};\n\n"
             f"// A root whose tag clients are made in field order over the transport.\n"
             f"std::shared_ptr<{n}> New(std::shared_ptr<platform::openapi::ClientTransport> transport,\n"
             f"                        std::optional<platform::openapi::Formats> formats = std::nullopt);\n\n"
             f"// A root over a runtime for the configuration (absent: localhost, \"/\", plain http).\n"
             f"std::shared_ptr<{n}> NewHTTPClientWithConfig(std::optional<platform::openapi::Formats> formats,\n"
             f"                                            std::optional<TransportConfig> config);\n\n"
             f"}}  // namespace {ns}\n")
        makes = "".join(f"  api->{t.field} = {t.package}::New(transport, f);\n" for t in self.api.tags)
        sets = "".join(f"  {t.field}->SetTransport(transport);\n" for t in self.api.tags)
        cpp = (f"{BANNER}\n\n#include \"{base}.h\"\n\n#include \"platform/http/curl_transport.h\"\n{incs}\n"
               f"namespace {ns} {{\n\n"
               f"std::shared_ptr<{n}> New(std::shared_ptr<platform::openapi::ClientTransport> transport,\n"
               f"                        std::optional<platform::openapi::Formats> formats) {{\n"
               f"  platform::openapi::Formats f = formats.value_or(platform::openapi::Formats{{}});\n"
               f"  auto api = std::make_shared<{n}>();\n  api->Transport = transport;\n{makes}  return api;\n}}\n\n"
               f"std::shared_ptr<{n}> NewHTTPClientWithConfig(std::optional<platform::openapi::Formats> formats,\n"
               f"                                            std::optional<TransportConfig> config) {{\n"
               f"  TransportConfig cfg = config.value_or(TransportConfig{{}});\n"
               f"  auto http = std::make_shared<platform::http::Client>(std::make_shared<platform::http::CurlTransport>(),\n"
               f"                                                       platform::http::Duration(0));\n"
               f"  auto runtime = std::make_shared<platform::openapi::Runtime>(cfg.Host, cfg.BasePath, cfg.Schemes, http);\n"
               f"  return New(runtime, formats);\n}}\n\n"
               f"void {n}::SetTransport(std::shared_ptr<platform::openapi::ClientTransport> transport) {{\n"
               f"  Transport = transport;\n{sets}}}\n\n}}  // namespace {ns}\n")
        return {base + ".h": h, base + ".cpp": cpp}
