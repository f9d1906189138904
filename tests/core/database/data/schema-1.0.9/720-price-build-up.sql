-- Selling-price build-up sheets. A sheet is an ordered list of rows (by
-- SEQUENCE_ID) that turns the raw cost of a recipe into its selling price:
-- ALG_TYPE_ID 1 amount, 2 percentage, 3 subtotal, 4 percentage of the
-- costs, 5 discount, 6 percentage by division, 7 expression, FLAG holds
-- the row's properties, VAL the value of its last calculation and OAVN_ID
-- the key of its name in the value names (null or 0: its own NAMING).
-- A recipe keeps the sheet of its document type and that of its
-- concentrate (DOC_TYPE_ID 23) apart by DOC_TYPE_ID. Keys: RCP_OVP_GEN.
create table RCP_OVP (
  RCP_OVP_ID ID primary key,
  RCP_ID ID,
  DOC_TYPE_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  NAMING varchar(128),
  ARGUMENT double precision default 0,
  ALG_TYPE_ID smallint default 2,
  VAL double precision default 0,
  FLAG integer default 0,
  ROUND_DIGITS smallint default 2,
  EXPRESSION varchar(1024),
  OAVN_ID INT_WNULL,
  constraint FK_RCP_OVP_RCP foreign key (RCP_ID) references RCPLIST (RCP_ID) on delete cascade
);
create index IX_RCP_OVP_RCP on RCP_OVP (RCP_ID, DOC_TYPE_ID);

create view V_RCP_OVP (RCP_OVP_ID, RCP_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, FLAG,
  ROUND_DIGITS, EXPRESSION, OAVN_ID) as
  select RCP_OVP_ID, RCP_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL, FLAG, ROUND_DIGITS,
    EXPRESSION, OAVN_ID from RCP_OVP;

-- The templates of the sheets, several per document type (21 compound
-- feed, 22 premix, 23 concentrate, 24 ration), one of them active, and a new
-- recipe's sheet copies the first template of its type. Keys:
-- OVP_ALG_TEMPLATES_GEN and OVP_ALG_TEMPLATE_VALUES_GEN. A template's rows
-- go with it.
create table OVP_ALG_TEMPLATES (
  OVP_ALG_TEMPLATE_ID ID primary key,
  OVP_ALG_TEMPLATE_NAME varchar(64),
  IS_ACTIVE smallint default 0 not null,
  DOC_TYPE_ID INT_WNULL,
  constraint CHK_OVP_ALG_TEMPLATES_ACTIVE check (IS_ACTIVE in (0, 1))
);

create table OVP_ALG_TEMPLATE_VALUES (
  OVP_ALG_TEMPLATE_VALUE_ID ID primary key,
  OVP_ALG_TEMPLATE_ID ID,
  DOC_TYPE_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  NAMING varchar(128),
  ARGUMENT double precision default 0,
  ALG_TYPE_ID smallint default 2,
  VAL double precision default 0,
  ROUND_DIGITS smallint default 2,
  FLAG integer default 0,
  EXPRESSION varchar(1024),
  OAVN_ID INT_WNULL,
  constraint FK_OVP_ALG_TEMPLATE_VALUES_TPL foreign key (OVP_ALG_TEMPLATE_ID)
    references OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID) on delete cascade
);
create index IX_OVP_ALG_TEMPLATE_VALUES_TPL on OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_ID, SEQUENCE_ID);

create view V_OVP_ALG_TEMPLATES (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID) as
  select OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, IS_ACTIVE, DOC_TYPE_ID from OVP_ALG_TEMPLATES;

create view V_OVP_ALG_TEMPLATE_VALUES (OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING,
  ARGUMENT, ALG_TYPE_ID, VAL, ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID) as
  select OVP_ALG_TEMPLATE_VALUE_ID, OVP_ALG_TEMPLATE_ID, DOC_TYPE_ID, SEQUENCE_ID, NAMING, ARGUMENT, ALG_TYPE_ID, VAL,
    ROUND_DIGITS, FLAG, EXPRESSION, OAVN_ID from OVP_ALG_TEMPLATE_VALUES;
