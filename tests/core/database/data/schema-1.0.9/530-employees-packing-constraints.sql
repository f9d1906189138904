-- Employees of the clients with their responsibilities, packing types of
-- products, and the restrictions on the use of raw materials per animal
-- kind (interactions with other medicinal substances and restrictions tied
-- to a fixed list of triggers).

-- Responsibilities an employee can carry (EMP_TYPE_FLAG), their names are
-- kept per language. The program relies on flags 1 to 10.
create table EMP_TYPE_FLAGS (
  EMP_TYPE_FLAG ID primary key
);
create table EMP_TYPE_FLAGS_LNG (
  EMP_TYPE_FLAG ID references EMP_TYPE_FLAGS (EMP_TYPE_FLAG) on delete cascade,
  LANG_ID ID,
  FLAG_NAME varchar(100),
  constraint PK_EMP_TYPE_FLAGS_LNG primary key (EMP_TYPE_FLAG, LANG_ID)
);
create view V_EMP_TYPE_FLAGS (EMP_TYPE_FLAG, FLAG_NAME) as
  select f.EMP_TYPE_FLAG, coalesce(l.FLAG_NAME, d.FLAG_NAME, b.FLAG_NAME)
  from EMP_TYPE_FLAGS f
  left join EMP_TYPE_FLAGS_LNG l on l.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG and l.LANG_ID = F_DATA_LANG_ID()
  left join EMP_TYPE_FLAGS_LNG d on d.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join EMP_TYPE_FLAGS_LNG b on b.EMP_TYPE_FLAG = f.EMP_TYPE_FLAG and b.LANG_ID = 1;

-- Employees of a client (the enterprise is client 1), in SEQUENCE_ID order
-- within their client, and the responsibilities of each.
create generator EMP_DCT_GEN;
create table EMP_DCT (
  EMP_ID ID primary key,
  CLIENT_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  EMP_NAME varchar(64),
  EMP_TYPE_NAME varchar(64),
  GUID char(36)
);
create index IX_EMP_DCT_CLIENT on EMP_DCT (CLIENT_ID, SEQUENCE_ID);
create table EMP_RESP (
  EMP_ID ID references EMP_DCT (EMP_ID) on delete cascade,
  EMP_TYPE_FLAG ID references EMP_TYPE_FLAGS (EMP_TYPE_FLAG) on delete cascade,
  constraint PK_EMP_RESP primary key (EMP_ID, EMP_TYPE_FLAG)
);

-- Packing types of products: weight of one packing in kg and its price in
-- the primary currency. Keys come from PACKING_TYPES_GEN.
create table PACKING_TYPES (
  PACKING_TYPE_ID ID primary key,
  PACKING_TYPE_NAME varchar(100),
  PACKING_SIZE double precision,
  PACKING_PRICE double precision
);
create view V_PACKING_TYPES (PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE) as
  select PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE from PACKING_TYPES;

-- Triggers of restrictions on use: a fixed list. RUCT_TYPE tells which bound
-- a restriction of the trigger takes: 0 none, 1 a minimum, 2 a maximum.
create table RAW_USAGE_CONSTR_TRIGGERS (
  RUCT_ID ID primary key,
  RUCT_TYPE smallint default 0 not null,
  constraint CHK_RAW_USAGE_CONSTR_TRG_TYPE check (RUCT_TYPE in (0, 1, 2))
);
create table RAW_USAGE_CONSTR_TRIGGERS_LNG (
  RUCT_ID ID references RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID) on delete cascade,
  LANG_ID ID,
  RUCT_NAME varchar(150),
  constraint PK_RAW_USAGE_CONSTR_TRG_LNG primary key (RUCT_ID, LANG_ID)
);
create view V_RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID, RUCT_TYPE, RUCT_NAME) as
  select t.RUCT_ID, t.RUCT_TYPE, coalesce(l.RUCT_NAME, d.RUCT_NAME, b.RUCT_NAME)
  from RAW_USAGE_CONSTR_TRIGGERS t
  left join RAW_USAGE_CONSTR_TRIGGERS_LNG l on l.RUCT_ID = t.RUCT_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_USAGE_CONSTR_TRIGGERS_LNG d on d.RUCT_ID = t.RUCT_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_USAGE_CONSTR_TRIGGERS_LNG b on b.RUCT_ID = t.RUCT_ID and b.LANG_ID = 1;

-- One constraint per raw material and animal kind, one restriction per
-- constraint and trigger. Rows made by users have negative keys.
create generator RAW_USAGE_CONSTRAINTS_GEN;
create generator RAW_USAGE_CONSTR_TRG_VALS_GEN;
create table RAW_USAGE_CONSTRAINTS (
  RUC_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  INTERACTIONS_WITH_OTHER blob sub_type text,
  constraint UQ_RAW_USAGE_CONSTRAINTS unique (RAW_ID, BST_ID)
);
create view V_RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) as
  select RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER from RAW_USAGE_CONSTRAINTS;
create table RAW_USAGE_CONSTR_TRG_VALS (
  RUCTV_ID ID primary key,
  RUC_ID ID references RAW_USAGE_CONSTRAINTS (RUC_ID) on delete cascade,
  RUCT_ID ID references RAW_USAGE_CONSTR_TRIGGERS (RUCT_ID) on delete cascade,
  MIN_VAL double precision,
  MAX_VAL double precision,
  RESTRICTIONS_ON_USE blob sub_type text,
  constraint UQ_RAW_USAGE_CONSTR_TRG_VALS unique (RUC_ID, RUCT_ID)
);
create view V_RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, MAX_VAL, RESTRICTIONS_ON_USE) as
  select RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, MAX_VAL, RESTRICTIONS_ON_USE from RAW_USAGE_CONSTR_TRG_VALS;
