#!/usr/bin/env bash
# A private RabbitMQ node on loopback for the card-terminal bridge tests, on
# free ports of its own (AMQP, Erlang distribution and its own epmd), so it
# neither meets a system broker nor another test run's node. Every listener
# of the node is on 127.0.0.1: the node's guest user and Erlang cookie are
# a test's, and its distribution port would let anyone who guesses the
# cookie run code as the calling user. The same holds for the Erlang node
# that rabbitmqctl starts for as long as it runs (stop runs it). A node with
# any listener elsewhere is stopped and not reported ready.
#
#   rabbitmq_node.sh start <dir>   starts it; <dir>/node.env then holds
#                                  ZADU_BROKER_PORT (plain AMQP),
#                                  ZADU_BROKER_TLS_PORT (AMQP over TLS, its
#                                  certificate from ZADU_BROKER_CA for the
#                                  name "localhost" only) and what stop needs
#   rabbitmq_node.sh stop <dir>    stops it and its epmd
#
# The server runs as the calling user straight from RabbitMQ's own scripts
# (the system wrapper insists on root or the rabbitmq user and writes to
# /var); all its state stays in <dir>.
set -euo pipefail

command="${1:?start or stop}"
dir="${2:?state folder}"
bin=/usr/lib/rabbitmq/bin

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Below the kernel's range of ephemeral ports: a port of that range that is
# free now can be taken by any outgoing connection (the other tests' clients)
# before the node binds it.
ephemeral_start=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
if [ "$ephemeral_start" -le 12000 ]; then ephemeral_start=32768; fi

free_port() {
  local port
  for _ in $(seq 1 200); do
    port=$(( 10000 + RANDOM % (ephemeral_start - 10000) ))
    if port_is_free "$port"; then
      echo "$port"
      return 0
    fi
  done
  echo "no free port found" >&2
  return 1
}

# A certificate authority made for this run alone and the node's certificate
# signed by it, for the host name "localhost" only (no address), so a client
# that dials any other name must refuse it.
make_certificates() {
  local tls="$dir/tls"
  mkdir -p "$tls"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 \
    -subj "/CN=Zadu test broker CA" -keyout "$tls/ca.key" -out "$tls/ca.pem" 2>/dev/null
  openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
    -subj "/CN=localhost" -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null
  printf 'subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' \
    > "$tls/server.ext"
  openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca.key" \
    -CAcreateserial -days 30 -extfile "$tls/server.ext" -out "$tls/server.pem" 2>/dev/null
  rm -f "$tls/ca.key" "$tls/server.csr"
}

# A process that has ended but is not yet waited for counts as gone.
alive() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ "$state" != Z* ]]
}

node_env() {
  export HOME="$dir" RABBITMQ_NODENAME="$ZADU_BROKER_NODE" RABBITMQ_NODE_IP_ADDRESS=127.0.0.1 \
    RABBITMQ_NODE_PORT="$ZADU_BROKER_PORT" RABBITMQ_DIST_PORT="$ZADU_BROKER_DIST_PORT" \
    ERL_EPMD_ADDRESS=127.0.0.1 ERL_EPMD_PORT="$ZADU_BROKER_EPMD_PORT" \
    RABBITMQ_MNESIA_BASE="$dir/mnesia" RABBITMQ_LOG_BASE="$dir/log" \
    RABBITMQ_CONFIG_FILE="$dir/rabbitmq" RABBITMQ_ADVANCED_CONFIG_FILE="$dir/advanced.config" \
    RABBITMQ_ENABLED_PLUGINS_FILE="$dir/enabled_plugins" RABBITMQ_PID_FILE="$dir/node.pid" \
    RABBITMQ_CONF_ENV_FILE="$dir/rabbitmq-env.conf" \
    RABBITMQ_SERVER_ADDITIONAL_ERL_ARGS="-kernel inet_dist_use_interface {127,0,0,1}" \
    RABBITMQ_CTL_ERL_ARGS="-kernel inet_dist_use_interface {127,0,0,1}"
}

# The local addresses of the listening sockets of the node (the processes of
# the server's session) and of its epmd that are not on loopback.
non_loopback_listeners() {
  local pids
  pids="$(ps -o pid= -s "$1" | tr -d ' ' | paste -sd'|')"
  ss -ltnpH | awk -v pids="^(${pids:-none})\$" -v epmd=":$ZADU_BROKER_EPMD_PORT\$" '
    {
      own = $4 ~ epmd
      n = split($0, parts, "pid=")
      for (i = 2; i <= n; i++) {
        split(parts[i], pid, ",")
        if (pid[1] ~ pids) own = 1
      }
      if (own && $4 !~ /^(127\.[0-9.]+|\[::1\]|\[::ffff:127\.[0-9.]+\]):[0-9]+$/) print $4
    }'
}

case "$command" in
start)
  if [ -f "$dir/node.env" ]; then
    "$0" stop "$dir" || true
  fi
  # A port taken between its choice and the node's start ends that start:
  # the next attempt takes other ports.
  for attempt in 1 2 3; do
    rm -rf "$dir"
    mkdir -p "$dir/log" "$dir/mnesia"
    ZADU_BROKER_PORT=$(free_port)
    ZADU_BROKER_DIST_PORT=$(free_port)
    ZADU_BROKER_EPMD_PORT=$(free_port)
    ZADU_BROKER_TLS_PORT=$(free_port)
    ZADU_BROKER_NODE="zadu-test-$$-$attempt@localhost"
    # No plugins (the management one would take a fixed port); the default
    # guest user may sign in over loopback only.
    echo "[]." > "$dir/enabled_plugins"
    make_certificates
    # The TLS listener sits beside the plain one on the same node, so the TLS
    # tests cost no second start. Clients are not asked for certificates.
    cat > "$dir/rabbitmq.conf" <<CONF
listeners.ssl.1 = 127.0.0.1:$ZADU_BROKER_TLS_PORT
ssl_options.cacertfile = $dir/tls/ca.pem
ssl_options.certfile = $dir/tls/server.pem
ssl_options.keyfile = $dir/tls/server.key
ssl_options.verify = verify_none
ssl_options.fail_if_no_peer_cert = false
CONF
    echo "[]." > "$dir/advanced.config"
    : > "$dir/rabbitmq-env.conf"
    cat > "$dir/node.env" <<ENV
ZADU_BROKER_PORT=$ZADU_BROKER_PORT
ZADU_BROKER_DIST_PORT=$ZADU_BROKER_DIST_PORT
ZADU_BROKER_EPMD_PORT=$ZADU_BROKER_EPMD_PORT
ZADU_BROKER_TLS_PORT=$ZADU_BROKER_TLS_PORT
ZADU_BROKER_CA=$dir/tls/ca.pem
ZADU_BROKER_NODE=$ZADU_BROKER_NODE
ENV
    (
      node_env
      exec setsid "$bin/rabbitmq-server" > "$dir/log/server.out" 2>&1 < /dev/null
    ) &
    server=$!
    for _ in $(seq 1 600); do
      if ! port_is_free "$ZADU_BROKER_PORT" && ! port_is_free "$ZADU_BROKER_TLS_PORT"; then
        exposed="$(non_loopback_listeners "$server")"
        if [ -n "$exposed" ]; then
          echo "RabbitMQ node $ZADU_BROKER_NODE listens beyond loopback on:" $exposed >&2
          "$0" stop "$dir" > /dev/null 2>&1 || true
          exit 1
        fi
        echo "RabbitMQ node $ZADU_BROKER_NODE on 127.0.0.1:$ZADU_BROKER_PORT (TLS $ZADU_BROKER_TLS_PORT)," \
          "every listener on loopback"
        exit 0
      fi
      alive "$server" || break
      sleep 0.1
    done
    echo "RabbitMQ did not start (attempt $attempt); its output:" >&2
    tail -n 40 "$dir/log/server.out" >&2 || true
    "$0" stop "$dir" > /dev/null 2>&1 || true
  done
  exit 1
  ;;
stop)
  [ -f "$dir/node.env" ] || exit 0
  set -a
  . "$dir/node.env"
  set +a
  node_env
  "$bin/rabbitmqctl" -n "$ZADU_BROKER_NODE" stop > /dev/null 2>&1 || {
    if [ -f "$dir/node.pid" ]; then kill "$(cat "$dir/node.pid")" 2>/dev/null || true; fi
  }
  epmd -port "$ZADU_BROKER_EPMD_PORT" -kill > /dev/null 2>&1 || true
  rm -f "$dir/node.env"
  ;;
*)
  echo "usage: $0 start|stop <dir>" >&2
  exit 2
  ;;
esac
